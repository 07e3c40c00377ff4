#pragma once

#include <fmt/format.h>

#include "game/gaze/reticle_pointer.h"
#include "game/gaze/targets/gazed_at_object_action.h"
#include "tests/support/playing_test.h"

/// The playing scene, with the means to author small timelines and to decide things as a player does.
class GazeTest : public PlayingTest {
protected:
    using Target = Corvalen::ModelController::GazedAtObjectAction;

    /// Also adds the timelines "CountA", "CountB" and "CountC", which take half a second and raise "A", "B" and "C".
    void Prepare() override {
        PlayingTest::Prepare();
        for (const char* key : {"A", "B", "C"})
            AddTimeline(fmt::format("Count{}", key), fmt::format("[{}, Wait: {{length: 0.4}}]", Count(key)));
    }

    static std::string Count(std::string_view key) {
        return fmt::format("SetActionProgress: {{keyName: {}, setType: Add, value: 1}}", key);
    }
    static void AddTimeline(const std::string& name, std::string_view clips) {
        Engine::Assets::AddFile(name + ".yaml", fmt::format("type: Timeline\nclips: {}\n", clips));
    }

    static int Value(std::string_view key) { return RunValues().GetUserActionValue(key); }
    static Engine::Ref<Corvalen::ReticlePointer> Reticle() { return ThePlayer()->GetReticlePointer(); }
    static float Progress(std::string_view target) {
        return Find<Target>(target)->GetGazedAtInfo()->CurrentGazedTime();
    }
    static bool IsDeciding() { return !ThePlayer()->ExecGazedActionEventList().empty(); }

    /// Looks at an object until the reticle's ring is full, then away. False when it never fills.
    [[nodiscard]] bool Dwell(std::string_view objectName) {
        LookAway();
        LookAt(objectName);
        const bool isFull = StepUntil([] { return Reticle()->IsPlayingReticleCloseAnimation(); }, 2);
        LookAway();
        return isFull;
    }

    /// The same, and waits until no decision runs.
    [[nodiscard]] bool Decide(std::string_view objectName) {
        return Dwell(objectName) && StepUntil([] { return !IsDeciding(); });
    }
};

/// For what must hold with the viewer, the gyroscope and swipes alike.
class EveryPlayMode : public GazeTest, public testing::WithParamInterface<Corvalen::ParameterManager::PlayModeType> {
protected:
    void Prepare() override {
        GazeTest::Prepare();
        Options().SetPlayMode(GetParam());
    }
};
