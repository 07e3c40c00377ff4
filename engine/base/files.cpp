/*
 * Reads whole files into strings and finds the install folder through Linux's `/proc`.
 */
#include "engine/base/files.h"

#include <fstream>

namespace Engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::filesystem::path InstallFolder() {
    // The first parent drops the program's name, the second its folder: `/build/bin/game` gives
    // `/build`.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace Engine
