#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

/// The whole file. Throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Writes the whole file, making its folder. Throws when it cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// The files under `folder`, relative to it and sorted, without those whose name or folder starts with a dot.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// `path` with everything from the first dot of its file name replaced: ("A/b.sound.yaml", ".ogg") is "A/b.ogg".
std::string WithExtension(std::string_view path, std::string_view extension);

}  // namespace Bake
