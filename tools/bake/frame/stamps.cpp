/*
 * Stores each stamp as a text file: the baker, the key, then one output path per line.
 */
#include "tools/bake/frame/stamps.h"

#include <sstream>

#include "tools/bake/frame/files.h"

namespace Bake {

std::map<std::string, Stamp> ReadStamps(const std::filesystem::path& folder) {
    std::map<std::string, Stamp> stamps;
    for (const std::string& name : ListFiles(folder)) {
        std::istringstream lines(ReadFile(folder / name));
        // A file cut short leaves the key empty, so its job runs again.
        Stamp& stamp = stamps[name];
        std::getline(lines, stamp.baker);
        std::getline(lines, stamp.key);
        for (std::string path; std::getline(lines, path);) stamp.outputs.push_back(path);
    }
    return stamps;
}

void WriteStamp(const std::filesystem::path& file, const Stamp& stamp) {
    std::string text = stamp.baker + '\n' + stamp.key + '\n';
    for (const std::string& path : stamp.outputs) text += path + '\n';
    // ListFiles skips the dotted draft, so one left by an interrupted write is not read as a
    // stamp. The rename then replaces the old stamp in one step.
    const auto draft = file.parent_path() / ("." + file.filename().string());
    WriteFile(draft, text);
    std::filesystem::rename(draft, file);
}

}  // namespace Bake
