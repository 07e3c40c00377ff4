#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// The baker's list of the files in an asset folder, with their sizes. Most of a YAML file is still valid YAML, so
/// without it a file that was cut short would load, and stall the game much later.
namespace Engine::Manifest {

/// Its place in the asset folder.
inline constexpr char FileName[] = ".manifest";

/// The manifest's text for these files, given relative to `folder`.
std::string Describe(const std::filesystem::path& folder, const std::vector<std::string>& files);

/// The listed files that are gone or have another size; none in a folder without a manifest.
std::vector<std::string> FindDamaged(const std::filesystem::path& folder);

}  // namespace Engine::Manifest
