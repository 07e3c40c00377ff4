/*
 * Drives the gaze reticle through small scenes: a test enters a scene written in YAML, turns the
 * head toward a target, lets frames run and checks what came of it. The outcome is mostly read
 * back from visit values: the CountA, CountB and CountC timelines raise A, B and C, so a value
 * tells how often a decision was carried out. Enter has to come before the first look, since it
 * puts the targets in place. Tests of EveryPlayMode run once per listed mode, those of GazeTest
 * once.
 */
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/pause_manager.h"
#include "game/playing/pause/pause_window_action_component.h"
#include "tests/game/gaze/gaze_test.h"

using namespace Engine;
using namespace Corvalen::ModelController;
using Mode = Corvalen::ParameterManager::PlayModeType;

// GoogleTest builds these names into the test names, so they must be unique and free of spaces and
// punctuation. NotVR is not among the modes and has a test of its own below.
INSTANTIATE_TEST_SUITE_P(Gaze, EveryPlayMode, testing::Values(Mode::VR, Mode::Gyro, Mode::Swipe),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

namespace {

// Lamp's actions are tried in order. At A = 0 the first holds; at A = 1, B = 0 the second; at A =
// 1, B = 1 neither, which leaves the entry with just a label. Bell has no conditions, so it can be
// decided repeatedly. The text ends inside the children list, so a test can append another child
// if it keeps the two-space indent.
constexpr char TwoTargets[] = R"(
children:
  - name: Lamp
    template: Prefabs/Gaze/Target
    position: [1, 1.5, 4]
    components:
      MeshRenderer: {mesh: Builtin/Cube, material: Materials/Lit}
    with:
      highlight: [.]
      actions:
        - {conditionList: [A == 0], timelineComponent: CountA, overrideIconType: Talk}
        - {conditionList: [A >= 1, B < 1], timelineComponent: CountB}
        - {labelName: Spent}
  - {name: Bell, template: Prefabs/Gaze/Target, position: [-0.5, 1.5, 1], with: {size: 0.2, actions: [timelineComponent: CountC]}}
)";

// Finds a part of the reticle by its object name, such as Ring or Icon. The player and its reticle
// must exist by then, so call it after Enter.
Ref<Image> ReticleImage(std::string_view name) {
    return Corvalen::Player::PlayerController::Instance()
        ->GetReticlePointer()
        ->GetTransform()
        ->FindDescendant(name)
        ->GetComponent<Image>();
}

TEST_P(EveryPlayMode, LookCarriesOutTheFirstActionWhoseConditionsHold) {
    Enter(TwoTargets);
    LookAt("Lamp");
    // Half of the dwell: the ring is half full after 0.75 seconds, so a decision takes about 1.5.
    StepSeconds(0.75f);
    EXPECT_NEAR(ReticleImage("Ring")->FillAmount(), 0.5f, 0.04f);
    EXPECT_EQ(ReticleImage("Icon")->GetSprite(), Reticle()->GetIcon(GazedAtInfo::ReticleIconType::Talk));
    EXPECT_FALSE(IsDeciding());

    ASSERT_TRUE(Decide("Lamp"));
    EXPECT_EQ(std::pair(Value("A"), Value("B")), std::pair(1, 0));
    EXPECT_EQ(ThePlayer()->ActionState(), ActionState::None);
    // A is now 1, so A == 0 fails and the second action runs, raising B and leaving A alone.
    ASSERT_TRUE(Decide("Lamp"));
    EXPECT_EQ(std::pair(Value("A"), Value("B")), std::pair(1, 1));
    EXPECT_FALSE(Dwell("Lamp")) << "an action that decides nothing makes no target";
    EXPECT_TRUE(Decide("Bell")) << "it is nearer than where the reticle last stood";
}

TEST_F(GazeTest, SwipeModeWaitsForASwipeBeforeDecidingAgain) {
    Options().SetPlayMode(PlayMode::Swipe);
    Enter(TwoTargets);
    LookAt("Bell");
    // Eight seconds would fit several dwells of about 1.5 seconds, yet C stops at 1, because the
    // reticle stays unavailable until the view leaves Bell.
    StepSeconds(8);
    EXPECT_EQ(Value("C"), 1);
    EXPECT_FALSE(Reticle()->IsAvailable());
    LookAway();
    EXPECT_TRUE(Reticle()->IsAvailable());
}

TEST_F(GazeTest, NonVRModeWaitsForTheRightStickBeforeDecidingAgain) {
    host.xrLoaderName = "Oculus Loader";
    Restart();
    Options().SetPlayMode(PlayMode::NotVR);
    Enter(TwoTargets);
    // Plays the decision directly on the target, without a dwell before it.
    Find<Target>("Bell")->PlayDecisionAction();
    StepSeconds(4);
    EXPECT_EQ(Value("C"), 1);
    EXPECT_FALSE(Reticle()->IsAvailable());
    host.SetPadAxis(PadAxis::RightX, 1);
    Step(3);
    EXPECT_TRUE(Reticle()->IsAvailable());
}

TEST_F(GazeTest, PauseButtonTakesGazeOnlyInThePauseAndLeavesThePlayerAlone) {
    Enter("children: [{name: Button, template: Prefabs/Pause/GazeButton, position: [0, 1.5, 2], scale: 0.003}]");
    int presses = 0;
    Find<PauseWindowActionComponent>("Button")->SetOnDecision([&] { ++presses; });
    // The game is not paused yet, so the button takes no dwell.
    EXPECT_FALSE(Dwell("Button"));

    // Out of the way: the menu over the screen would catch the ray.
    const auto canvas =
        Spawn("{position: [0, 0, -50], scale: 0.001, components: {RectTransform: , Canvas: {renderMode: WorldSpace}}}");
    Corvalen::EngineLibrary::PauseManager::Instance()->SetCanvasTransform(canvas->GetTransform());
    OpenPauseMenu();
    // Set by hand as a marker: a decision that touched the player would change it, and it is
    // checked after each one.
    ThePlayer()->SetActionState(ActionState::Gazed);
    for (const int count : {1, 2}) {
        ASSERT_TRUE(Decide("Button")) << "the dwell counts although time stands still";
        EXPECT_EQ(presses, count);
        EXPECT_EQ(ThePlayer()->ActionState(), ActionState::Gazed);
    }
    ClosePauseMenu();
    EXPECT_TRUE(Reticle()->IsAvailable());
}

TEST_F(GazeTest, ConditionsCompareTheVisitValueOnTheLeft) {
    // The three flags are the results for K = 1, 2 and 3, in that order. RightOver asks whether
    // the right side is the greater: with 2 on the right it holds for K = 1 alone.
    const std::pair<const char*, std::array<bool, 3>> cases[] = {
        {"K == 2", {false, true, false}}, {"K != 2", {true, false, true}},
        {"K >= 2", {false, true, true}},  {"K <= 2", {true, true, false}},
        {"K > 2", {false, false, true}},  {"{key: K, comparison: RightOver, value: 2}", {true, false, false}},
    };
    for (const auto& [text, holds] : cases) {
        const auto object =
            Spawn(fmt::format("components: {{GazedAtObjectAction: {{actionList: [conditionList: [{}]]}}}}", text));
        for (int value = 1; value <= 3; ++value) {
            RunValues().SetUserActionValue("K", value);
            EXPECT_EQ(object->GetComponent<Target>()->ActionList()[0].CanAction(), holds[value - 1]) << text << value;
        }
    }
    // Each of these texts must yield exactly one error. TakeErrors is called in every round so
    // that a text is judged by its own error.
    for (const char* text : {"K", "K = 2", "K == two", "K == 2 or 3"}) {
        Spawn(fmt::format("components: {{ForceGazeComponent: {{condition: {}}}}}", text));
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("expected a condition"))) << text;
    }
}

TEST_F(GazeTest, GlanceAwayKeepsSomeProgress) {
    Enter(TwoTargets);
    // Returns the progress, in seconds, that is left on Lamp after an interruption. The two
    // seconds of looking away come first so that progress from the previous call has drained and
    // each call starts from nothing.
    const auto resumed = [&](float dwell, std::function<void()> meanwhile) {
        LookAway();
        StepSeconds(2);
        LookAt("Lamp");
        StepSeconds(dwell);
        meanwhile();
        LookAt("Lamp");
        return Progress("Lamp");
    };
    const auto away = [&] { LookAway(); };
    EXPECT_NEAR(resumed(0.8f, away), 0.82f, 0.05f);
    // 1.3 of about 1.5 seconds is cut back to roughly 0.5, so a glance back does not set off a
    // decision at once.
    EXPECT_NEAR(resumed(1.3f, away), 0.52f, 0.03f) << "a ring that was nearly full starts at half a second";
    // Progress drains while the view is away: 22 frames take about half of the 0.82 seconds, and
    // 50 frames practically all of it. Looking at another target drops it without such a delay.
    EXPECT_NEAR(resumed(0.8f, [&] { LookAway(), Step(22); }), 0.44f, 0.05f);
    EXPECT_LT(resumed(0.8f, [&] { LookAway(), Step(50); }), 0.05f);
    EXPECT_LT(resumed(0.8f, [&] { LookAt("Bell"); }), 0.05f);
}

TEST_F(GazeTest, ReticleStandsOffTheSurfaceAtOneApparentSize) {
    Enter(TwoTargets);
    const auto bell = Find("Bell")->GetTransform();
    const Vector3 eyes = ThePlayer()->MainCameraRoot()->Position();
    // The ray starts on the near plane, 0.05 out, and the box is 0.2 deep.
    for (const auto [hit, depth] : {std::pair(5.0f, 2.0f), {1.5f, 1.1f}, {0.6f, 0.4f}, {0.3f, 0.3f}}) {
        // The front face lies 0.1 before Bell's centre and the ray starts 0.05 from the eyes, so
        // adding 0.15 makes the ray travel exactly hit. For 5 the centre is at 5.15, the face at
        // 5.05 and the ray's path is 5.
        bell->SetPosition(eyes + Vector3(0, 0, hit + 0.15f));
        TurnHead(0, 0);
        EXPECT_NEAR(Reticle()->GetTransform()->LocalPosition().z, depth, 0.01f) << hit;
        // A scale equal to the depth keeps the reticle's angular size the same at any distance.
        EXPECT_NEAR(Reticle()->GetTransform()->LocalScale().x, depth, 0.01f) << hit;
    }
}

TEST_F(GazeTest, GazeRefusedDuringAFadeIsReplayedUnlessItHasLeft) {
    Enter(TwoTargets);
    const auto fadeIn = [] { Common::FadeManager::Instance()->StartFadeIn(1, Common::FadeManager::Priority::Low, {}); };
    fadeIn();
    LookAt("Lamp");
    LookAway();
    StepSeconds(1.5f);
    EXPECT_FALSE(Reticle()->GetGazedTargetObject());

    fadeIn();
    LookAt("Lamp");
    // Still inside the one-second fade, so nothing may have been counted.
    StepSeconds(0.8f);
    EXPECT_EQ(Progress("Lamp"), 0);
    // Now 1.5 seconds after the fade began. The dwell has run since its end at 1 second, which
    // gives about 0.5, although LookAt was not called again.
    StepSeconds(0.7f);
    EXPECT_NEAR(Progress("Lamp"), 0.55f, 0.06f);
}

TEST_F(GazeTest, PauseTakesGazeAndHighlightAndGivesThemBack) {
    Enter(TwoTargets);
    const auto outline = [] { return Find<Renderer>("Lamp")->SharedMaterial()->GetFloat("_OutlineWidth"); };
    LookAt("Lamp");
    StepSeconds(1);
    EXPECT_THAT(outline(), testing::AllOf(testing::Ge(0.00324f), testing::Le(0.00676f)));

    OpenPauseMenu();
    StepSeconds(2);
    EXPECT_FALSE(Reticle()->GetGazedTargetObject());
    EXPECT_EQ(outline(), 0);

    ClosePauseMenu();
    Step(5);
    // The head never moved, so Lamp is found again without another LookAt. The dwell starts over:
    // the second gathered before the pause is gone.
    EXPECT_EQ(Reticle()->GetGazedTargetObject(), Find("Lamp"));
    EXPECT_GT(outline(), 0);
    EXPECT_LT(Progress("Lamp"), 0.2f);
}

TEST_F(GazeTest, ViewModeAndLeavingThePlayAreaStopTheDwell) {
    Enter(std::string(TwoTargets) +
          "  - {name: Rug, template: Prefabs/Gaze/Target, with: {size: [2, 0.1, 2], actions: [timelineComponent: "
          "CountB]}}");
    TurnHead(0, 60);
    StepSeconds(1);
    TurnHead(0, 85);
    // Twice the length of a full dwell, so if Rug were still being gazed at, B would have been
    // counted.
    StepSeconds(3);
    EXPECT_EQ(Progress("Rug"), 0);
    EXPECT_EQ(Value("B"), 0);

    LookAway();
    StepSeconds(1);
    RunValues().SetCurrentGameMode(Corvalen::Parameter::GameSceneParameter::GameMode::View);
    EXPECT_FALSE(Dwell("Bell"));
}

TEST_P(EveryPlayMode, GazeReturnsAfterATargetIsSwitchedOffDuringItsOwnDecision) {
    Enter(std::string(TwoTargets) + R"(
  - name: Match
    template: Prefabs/Gaze/Target
    position: [0, 0.5, 3]
    with: {actions: [timelineComponent: CountB]}
    components:
      ActiveObjectCondition:
        isAutoSetAndCheck: true
        isStartActive: true
        activeConditionList: [{ConditionList: [B == 1], IsActive: false}])");
    // The decision raises B to 1, which meets Match's own condition and switches it off while it
    // is being decided.
    ASSERT_TRUE(Decide("Match"));
    EXPECT_FALSE(Find("Match")->ActiveSelf());

    // While the reticle closes on it, and while its timeline plays.
    for (const float delay : {0.0f, 0.9f}) {
        // Bell was switched off in the previous round and has to be back before it can be gazed
        // at.
        Find("Bell")->SetActive(true);
        ASSERT_TRUE(Dwell("Bell"));
        StepSeconds(delay);
        Find("Bell")->SetActive(false);
        ASSERT_TRUE(StepUntil([] { return !IsDeciding(); }, 3));
        EXPECT_EQ(ThePlayer()->ActionState(), ActionState::None);
    }
    // Both decisions were counted although Bell was gone before they ended.
    EXPECT_EQ(Value("C"), 2);
    EXPECT_TRUE(Decide("Lamp"));
}

TEST_F(GazeTest, ForcedGazeAndConditionSwitchesFollowTheDecisions) {
    Enter(std::string(TwoTargets) + R"(
  - name: Gate
    template: Prefabs/Gaze/Target
    position: [0, 0.5, 3]
    with: {actions: [timelineComponent: CountB]}
    components:
      ForceGazeComponent: {condition: B == 0, isDeleteAfterEvent: true}
  - name: Prize
    components:
      ActiveObjectCondition:
        isAutoSetAndCheck: true
        activeConditionList:
          - {priority: 2, ConditionList: [B == 1]}
          - {priority: 1, ConditionList: [B >= 1], IsActive: false}
          - {priority: 3, IsActive: false})");
    // With B at 0, neither of Prize's two conditions on B holds. Deciding Gate makes B 1; then the
    // entries of priority 2 and 1 both hold, and the result is active, as priority 2 says.
    EXPECT_FALSE(Find("Prize")->ActiveSelf());
    // Gate's forced gaze applies while B == 0, so no other target can be dwelt on until Gate has
    // been decided.
    EXPECT_FALSE(Dwell("Bell"));
    ASSERT_TRUE(Decide("Gate"));
    EXPECT_FALSE(Find("Gate")->ActiveSelf());
    EXPECT_TRUE(Find("Prize")->ActiveSelf());
    EXPECT_TRUE(Decide("Bell"));
}

TEST_F(GazeTest, TrailThatAppearsShowsItselfAndThenOnlyWhileGazed) {
    for (const bool isTutorial : {false, true}) {
        // A fresh game per round puts C back to 0, so Trail starts hidden both times.
        Restart();
        Enter(std::string(TwoTargets) + R"(
  - {name: Trail, template: Prefabs/Gaze/Footprints, position: [0, 0, 2], with: {appearWhen: [C == 1], actions: [timelineComponent: CountA]}})");
        RunValues().SetUserActionValue("IsPlayTutorial", isTutorial);
        // The steps brighten and fade over time, so one reading could fall into a dark moment. The
        // highest alpha over 45 frames tells whether they light up at all.
        const auto brightest = [&] {
            float alpha = 0;
            for (int frame = 0; frame < 45; ++frame, Step())
                alpha = std::max(alpha, Find<Renderer>("Step3")->SharedMaterial()->GetColor().a);
            return alpha;
        };
        EXPECT_FALSE(Find("Trail")->ActiveSelf());
        ASSERT_TRUE(Decide("Bell"));
        EXPECT_GT(brightest(), 0.95f);
        StepSeconds(3.5f);
        EXPECT_EQ(brightest() > 0, isTutorial);
        // In the tutorial the trail is visible without being gazed at, so the check below would
        // show nothing there.
        if (isTutorial) continue;
        LookAt("Trail");
        EXPECT_GT(brightest(), 0.95f);
    }
}

}  // namespace
