#pragma once

#include <span>
#include <string_view>

namespace Bake {

struct CodeFile {
    std::string_view path;  ///< Relative to tools/bake.
    std::string_view hash;
};

/// The baker's own source files as they were when it was built (see hash_code.cmake).
std::span<const CodeFile> CodeFiles();

}  // namespace Bake
