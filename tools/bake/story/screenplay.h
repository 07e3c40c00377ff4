#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/node.h"
#include "tools/bake/text/text_table.h"

namespace Bake {

class Plan;

inline constexpr std::string_view ScreenplaySuffix = ".play.yaml";

/// What a `Name.play.yaml` stands for (docs/story.md).
struct Screenplay {
    std::vector<TextEntry> texts;
    /// The YAML of its timelines and chats, by their paths in the asset folder.
    std::map<std::string, std::string> assets;
};

/// `path` is the source's place in the content folder. Throws a ContentError at the first fault.
Screenplay ExpandScreenplay(const Engine::Node& file, const std::string& path);

/// Writes the assets of every screenplay. Their texts reach the game through the `TextTable`.
void PlanScreenplays(Plan& plan);

}  // namespace Bake
