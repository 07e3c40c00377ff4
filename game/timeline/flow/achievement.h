/*
 * Asks the achievement manager to unlock the chosen achievement. There is no binding to hold, so
 * the same behaviour class serves both the clips and the track's mixer.
 */
#pragma once

#include "game/core/platform/achievement_manager.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

/// Asks for an achievement.
class AchievementBehaviour final : public ActionBehaviour {
public:
    // The choice is a field of the behaviour itself rather than of a separate parameter object.
    void Describe(Engine::Fields& fields) { fields("unlockAchievement", unlockAchievement); }

private:
    void Act(Engine::Playable&) override {
        // Without a manager the request is dropped.
        if (const auto manager = EngineLibrary::AchievementManager::Instance()) manager->Unlock(unlockAchievement);
    }

    EngineLibrary::Achievement unlockAchievement = EngineLibrary::Achievement::Max;
};

class AchievementClip final : public TemplateClip<AchievementBehaviour> {
public:
    std::optional<float> Duration() const override { return 3.0f; }
};

class AchievementTrack final : public ActionTrack<AchievementClip, AchievementBehaviour> {};

}  // namespace Corvalen::TimelineAction
