#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// The whole file; nothing when it cannot be read in full.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

/// The build folder: the one above the running program's bin/, which also holds assets/.
std::filesystem::path InstallFolder();

}  // namespace Engine
