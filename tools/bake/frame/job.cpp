/*
 * Gives a job its private folder, where declared outputs collect under `out` until the run
 * installs them, with intermediate files kept apart in `scratch`.
 */
#include "tools/bake/frame/job.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/node.h"
#include "tools/bake/frame/files.h"

namespace fs = std::filesystem;

namespace Bake {

Workspace::Workspace(fs::path contentDir, fs::path outDir, fs::path privateDir)
    : contentDir(std::move(contentDir)), outDir(std::move(outDir)), privateDir(std::move(privateDir)) {}

void Workspace::Write(const std::string& path, std::string_view bytes) {
    // The game reads YAML assets packed, which spares it scanning the text when it starts.
    if (path.ends_with(".yaml"))
        WriteFile(Output(path), Engine::Node::Parse(bytes, path).Pack());
    else
        WriteFile(Output(path), bytes);
}

fs::path Workspace::Output(const std::string& path) {
    const fs::path relative(path);
    // This also catches `..`, which would lead out of the staging folder. Other dotted names would
    // be missed by ListFiles, and so by the manifest and the cache. A newline would split the path
    // in its stamp, which holds one per line.
    const bool hasDottedPart = std::any_of(relative.begin(), relative.end(),
                                           [](const fs::path& part) { return part.native().starts_with('.'); });
    if (path.empty() || relative.is_absolute() || hasDottedPart || path.find('\n') != std::string::npos) {
        throw std::runtime_error("\"" + path + "\" is not a usable asset path");
    }
    // Declaring a path again returns the same file without listing it twice.
    if (std::ranges::find(outputs, path) == outputs.end()) outputs.push_back(path);
    const fs::path file = Staging() / relative;
    fs::create_directories(file.parent_path());
    return file;
}

fs::path Workspace::Scratch(const std::string& name) const {
    fs::create_directories(privateDir / "scratch");
    return privateDir / "scratch" / name;
}

}  // namespace Bake
