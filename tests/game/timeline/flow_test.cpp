/*
 * Runs the clips that steer the visit rather than a character: values, pauses, scene changes,
 * choices, gaze settings, achievements and recentring. A test enters a field, plays clips on its
 * director and reads the result from the run's values, the player or the fade. Timelines that a
 * prefab refers to by name are added before Enter.
 */
#include <fmt/format.h>

#include "game/core/pause_manager.h"
#include "game/core/platform/achievement_manager.h"
#include "game/core/project_define.h"
#include "game/devices/xr/xr_manager.h"
#include "game/gaze/targets/gazed_at_object_action.h"
#include "tests/game/timeline/timeline_test.h"

using namespace Engine;
using namespace Corvalen;
using namespace Corvalen::EngineLibrary;
using ModelController::GazedAtInfo;

namespace {

using FlowTracks = TimelineTest;

TEST_F(FlowTracks, KindsHaveTheirOwnLengths) {
    // A body of ~ leaves the keys at their defaults. With all its times at 0, a SceneChange still
    // lasts 1/30 second rather than nothing.
    const std::pair<std::string, float> cases[]{
        {"Achievement: ~", 3},
        {"CameraCapture: ~", 2.5f},
        {"ChangeGazedAtInfo: ~", 1.0f / 30},
        {"SetDefaultAnimation: ~", 1.0f / 12},
        {"PlayAmbient: ~", 2},
        {"PlayAudio: ~", Timeline::DefaultClipLength},
        {"SceneChange: {isFadeout: false}", 2},
        {"SceneChange: {fadeoutTime: 0, waitTime: 0, fadeinTime: 0}", 1.0f / 30},
    };
    for (const auto& [clip, length] : cases)
        EXPECT_EQ(AddTimeline("One", "[" + clip + "]")->Duration(), length) << clip;
}

TEST_F(FlowTracks, AValueIsWrittenOnceInEachRunEvenWhenItsClipIsJumpedOver) {
    Enter();
    const std::string clips = R"(
  - SetActionProgress: {keyName: Count, setType: Add, value: 2, length: 1}
  - SetActionProgress: {keyName: Skipped, value: 7}
  - Wait: {length: 1})";
    Play(clips);
    PauseAndResume();
    // The jump lands past Skipped, whose value is still 0 here and is written by the time the
    // sequence ends.
    Director()->SetTime(1.5);
    Step(2);
    EXPECT_EQ(Value("Count"), 2);
    EXPECT_EQ(Value("Skipped"), 0);
    PlayToEnd();
    EXPECT_EQ(Value("Count"), 2);
    EXPECT_EQ(Value("Skipped"), 7);
    // The once-only rule holds per run, so a second run adds again: 2 + 2 = 4.
    Director()->Play();
    Step();
    EXPECT_EQ(Value("Count"), 4);
}

TEST_F(FlowTracks, APauseWaitsForALookAtAnyOfItsTargetsAndGoesOnFromItsEnd) {
    AddTimeline("Ask", R"(
  - PauseAndResume: {bind: ., targetKeyList: [Left, Right], at: 0.31, length: 3}
  - SetActionProgress: {keyName: After, value: 1, length: 0.001}
  - Wait: {length: 0.5})");
    Enter(R"(
children:
  - {name: Asker, template: Prefabs/Gaze/Target, position: [2, 1.5, 3], with: {actions: [{timelineComponent: Ask}]}}
  - {name: Answer, template: Prefabs/Gaze/PauseKey, position: [-2, 1.5, 3], with: {key: Right}})");
    LookAt("Asker");
    ASSERT_TRUE(StepUntil([] { return ThePlayer()->ActionState() == ActionState::TimelinePause; }));
    // Longer than the 3 second clip, which shows that a pause waits for an answer and does not
    // time out.
    StepSeconds(5);
    EXPECT_FALSE(Director()->IsPlaying());
    EXPECT_TRUE(TakesGaze());
    EXPECT_EQ(Value("After"), 0);

    LookAt("Answer");
    ASSERT_TRUE(StepUntil([] { return Director()->IsPlaying(); }));
    // The sequence goes on from the pause's end, 0.31 + 3. After starts there and lasts only 0.001
    // seconds, yet it is still written.
    EXPECT_NEAR(Director()->Time(), 3.31, 0.001);
    // Answer carries the key Right, yet Left reads 1: one look settles the pause for its other
    // target too.
    EXPECT_EQ(Value("Left"), 1);
    EXPECT_EQ(Value("After"), 1);
    EXPECT_NE(ThePlayer()->ActionState(), ActionState::TimelinePause);
    LookAway();
    PlayToEnd();
    EXPECT_TRUE(StepUntil([] { return TakesGaze(); }, 1));
}

TEST_F(FlowTracks, AnAbandonedPauseLeavesTheNextFieldsReticleAlone) {
    Enter();
    Play("[PauseAndResume: {bind: ., targetKeyList: [Key]}]");
    AddField(220);
    ChangeField(220);
    // The old field's pause was not answered. Wiping the values must not make it touch the
    // reticle, which now serves the new field.
    RunValues().ClearUserActionValue();
    Step(3);
    EXPECT_TRUE(TakesGaze());
}

TEST_F(FlowTracks, AReturnToTheTitleFreezesTheSequence) {
    Enter();
    Play("[Wait: {length: 0.3}, FadeBackScreen: ~]");
    // Held in a local because Director() asks the current field, and the checks below must stay
    // with this one.
    const Ref<PlayableDirector> director = Director();
    OpenPauseMenu();
    const double time = director->Time();
    PauseManager::Instance()->ToTitleFromPauseWindow();
    ASSERT_TRUE(StepUntil([] { return Fade()->CurrentFrontColor().a > 0.9f; }));
    EXPECT_NEAR(director->Time(), time, 0.02);
    EXPECT_TRUE(director->IsPlaying());
}

TEST_F(FlowTracks, ATargetChangesOnlyWhatItsClipSwitchesOn) {
    Enter("children: [{name: Cone, template: Prefabs/Gaze/Target, with: {time: 2}}]");
    const GazedAtInfo& info = *Find<ModelController::GazedAtBaseAction>("Cone")->GetGazedAtInfo();
    Play("[ChangeGazedAtInfo: {bind: Cone, iconType: Move, gazeDecisionTime: 9}]");
    // The given 9 has no effect because its switch is not set, so Cone keeps its own 2.
    EXPECT_EQ(std::pair(info.IconType(), info.GazeDecisionTime()), std::pair(GazedAtInfo::ReticleIconType::Move, 2.0f));
    Play("[ChangeGazedAtInfo: {bind: Cone, isChangeReticleIcon: false, isChangeGazeDecisionTime: true}]");
    // The icon is still Move from the sequence before. The time becomes 1.5, the clip's default,
    // as no gazeDecisionTime is given.
    EXPECT_EQ(std::pair(info.IconType(), info.GazeDecisionTime()), std::pair(GazedAtInfo::ReticleIconType::Move, 1.5f));
}

TEST_F(FlowTracks, AChoiceOpensAndCloses) {
    AddTimeline("Answer", "[ViewChoice: {bind: Tea, isView: false}]");
    Enter(fmt::format(R"(
children:
  - {{name: Tea, template: Prefabs/Gaze/Choice, position: [3, 1.5, 0], with: {{text1: {0}, timeline1: Answer, text2: {0}, timeline2: Answer}}}})",
                      PlayerLine));
    const Ref<GameObject> window = Find("Tea")->GetTransform()->Find("Window")->GetGameObject();
    Play("[ViewChoice: {bind: Tea}, ViewChoice: {bind: Tea, isView: false, delay: 0.5}]");
    EXPECT_TRUE(window->ActiveSelf());
    PlayToEnd();
    EXPECT_FALSE(window->ActiveSelf());
}

TEST_F(FlowTracks, ASceneChangeGoesToItsFieldOrToWhereTheVisitBegins) {
    struct Case {
        std::string keys;
        int startSceneNo, sceneNo;
        Color screen;
    };
    // Without fromTrackingScene the start scene does not count, as 220 wins over 100 in the second
    // row. With it the start scene wins, as 230 does over 220 in the third.
    const Case cases[]{
        {"nextSceneNo: 0", 220, 210, Color::Clear},
        {"nextSceneNo: 220", 100, 220, Color::Clear},
        {"nextSceneNo: 220, fromTrackingScene: true, isFadein: false", 230, 230, Color::Clear},
        {"fromTrackingScene: true, color: [1, 1, 1]", 100, 100, BaseProjectDefine::WhiteColor},
    };
    Enter();
    for (const Case& each : cases) {
        AddField(each.sceneNo);
        RunValues().SetStartSceneNo(each.startSceneNo);
        Play("[SceneChange: {" + each.keys + "}]");
        StepSeconds(4);
        EXPECT_EQ(RunValues().CurrentSceneNo(), each.sceneNo) << each.keys;
        // A fade that is switched off counts as clear, whatever colour it last had.
        EXPECT_EQ(Fade()->IsEnableFade() ? Fade()->CurrentFrontColor() : Color::Clear, each.screen) << each.keys;
    }
}

TEST_F(FlowTracks, OnlyANamedAchievementReachesTheService) {
    struct Service : IPlatformAchievementSubSystem {
        void Initialize() override {}
        void Unlock(Achievement achievement) override { unlocked.push_back(achievement); }
        std::vector<Achievement> unlocked;
    };
    Enter();
    auto service = std::make_unique<Service>();
    // Taken before the move. It stays valid because moving a unique_ptr hands over the same
    // object, for as long as the new owner keeps it.
    const auto& unlocked = service->unlocked;
    AchievementManager::Instance()->Initialize(std::move(service));
    Play("[Achievement: ~, Achievement: {unlockAchievement: Achievement_04, at: 0}]");
    EXPECT_THAT(unlocked, testing::ElementsAre(Achievement::Achievement_04));
}

TEST_F(FlowTracks, TheViewIsRecentredAtTheStartOnResumeAndByTheClip) {
    Enter();
    const auto isCentred = [] {
        // DeltaAngle wraps around, so a yaw of 359.5 counts as half a degree off centre.
        return std::abs(DeltaAngle(0, ThePlayer()->MainCameraRoot()->LocalEulerAngles().y)) < 1;
    };
    // The order matters: the first entry starts the sequence, the second interrupts it and the
    // third runs it on past the clip at 1 second.
    const std::function<void()> causes[]{
        [&] { Play("[TrackingReset: {at: 1}]"); },
        [&] { PauseAndResume(); },
        [&] { StepSeconds(1); },
    };
    for (const auto& cause : causes) {
        TurnHead(40, 0);
        ASSERT_FALSE(isCentred());
        cause();
        Step();
        EXPECT_TRUE(isCentred());
    }
}

}  // namespace
