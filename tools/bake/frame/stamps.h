#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Bake {

/// The record of a finished job.
struct Stamp {
    std::string baker;
    std::string key;  ///< The hash of everything the job depended on.
    std::vector<std::string> outputs;
};

/// All stamps in `folder`, by file name.
std::map<std::string, Stamp> ReadStamps(const std::filesystem::path& folder);

void WriteStamp(const std::filesystem::path& file, const Stamp& stamp);

}  // namespace Bake
