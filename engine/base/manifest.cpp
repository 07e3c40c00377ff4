/*
 * Writes a "size name" line for each file, and later compares those sizes with the files on disk.
 */
#include "engine/base/manifest.h"

#include <fmt/format.h>

#include <sstream>

#include "engine/base/files.h"

namespace Engine::Manifest {

std::string Describe(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    std::string text;
    for (const std::string& file : files)
        text += fmt::format("{} {}\n", std::filesystem::file_size(folder / file), file);
    return text;
}

std::vector<std::string> FindDamaged(const std::filesystem::path& folder) {
    std::istringstream lines(ReadWholeFile(folder / FileName).value_or(""));
    std::vector<std::string> damaged;
    std::uintmax_t size = 0;
    // `std::ws` eats the space after the size and `getline` takes the rest, so names may contain
    // spaces.
    for (std::string file; lines >> size >> std::ws && std::getline(lines, file);) {
        std::error_code error;
        // On failure the size is the largest `uintmax_t`, so a missing file counts as damaged.
        if (std::filesystem::file_size(folder / file, error) != size) damaged.push_back(file);
    }
    return damaged;
}

}  // namespace Engine::Manifest
