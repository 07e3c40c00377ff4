/*
 * Answers planners' questions about which files exist, from a source list made once and a fresh
 * look at the asset folder.
 */
#include "tools/bake/frame/plan.h"

#include <algorithm>

#include "tools/bake/frame/files.h"

namespace Bake {
namespace {

std::vector<std::string> EndingIn(std::vector<std::string> paths, std::string_view suffix) {
    std::erase_if(paths, [&](const std::string& path) { return !path.ends_with(suffix); });
    return paths;
}

}  // namespace

// The list needs `this->contentDir` because the parameter of that name has already been moved
// from.
Plan::Plan(std::filesystem::path contentDir, std::filesystem::path outDir)
    : contentDir(std::move(contentDir)), outDir(std::move(outDir)), sources(ListFiles(this->contentDir)) {}

std::vector<std::string> Plan::Sources(std::string_view suffix) const {
    return EndingIn(sources, suffix);
}

std::vector<std::string> Plan::BakedFiles(std::string_view suffix) const {
    return EndingIn(ListFiles(outDir), suffix);
}

bool Plan::HasSource(const std::string& path) const {
    // Relies on ListFiles returning sorted paths.
    return std::ranges::binary_search(sources, path);
}

}  // namespace Bake
