/*
 * Holds the quality levels read from an asset and a separate copy of the selected one. The free
 * functions all reach the same State through RunWide, whose constructor loads the levels and picks
 * the default by name.
 */
#include "engine/render/quality_settings.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/base/run_wide.h"

namespace Engine {

void QualityLevel::Describe(Fields& fields) {
    fields("name", name);
    fields("antiAliasing", antiAliasing);
    fields("shadows", shadows);
    fields("shadowResolution", shadowResolution);
    fields("shadowDistance", shadowDistance);
    fields("shadowCascades", shadowCascades);
    fields("shadowCascade2Split", shadowCascade2Split);
    fields("particleShare", particleShare);
}

void QualityLevels::Describe(Fields& fields) {
    fields("default", defaultLevel);
    fields("levels", levels);
}

namespace QualitySettings {
namespace {

struct State {
    std::vector<QualityLevel> levels;
    QualityLevel current;

    State() {
        const AssetRef<QualityLevels> asset = Assets::Load<QualityLevels>("Settings/QualityLevels");
        // Without the asset the list stays empty, so `current` keeps its default values and Select
        // ignores every index.
        if (!asset) return;
        levels = asset->levels;
        // An unknown name gives the index one past the end, such as 3 of 3 levels, which Select
        // turns down.
        Select(static_cast<int>(std::ranges::find(levels, asset->defaultLevel, &QualityLevel::name) - levels.begin()));
    }

    void Select(int level) {
        if (level < 0 || level >= std::ssize(levels)) return;
        current = levels[level];
    }
};

}  // namespace

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const QualityLevel& level : RunWide<State>().levels) names.push_back(level.name);
    return names;
}

void SetQualityLevel(int index) {
    RunWide<State>().Select(index);
}

// Changes made through this reference leave the list alone and are lost at the next successful
// Select.
QualityLevel& Current() {
    return RunWide<State>().current;
}

}  // namespace QualitySettings
}  // namespace Engine
