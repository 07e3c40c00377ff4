/*
 * Checks what happens between a full reticle ring and the return of gaze: choices, pauses, exits,
 * recentring and events shown in the view. Small timelines each raise a counter such as A, B or C,
 * so the counters tell which of them ran and how often. The player's ActionState is the shared
 * state to watch, because it decides which objects take gaze while a window is open or a timeline
 * is paused. Timelines and fields are added before the step that needs them, and Decide returns
 * once no decision is running.
 */
#include "engine/animation/animator.h"
#include "engine/sequencer/playable_director.h"
#include "engine/ui/text.h"
#include "game/core/fade/fade_manager.h"
#include "game/gaze/decisions/choice_action_component.h"
#include "tests/game/gaze/gaze_test.h"

namespace {

using namespace Engine;
using namespace Corvalen::ModelController;

// The third answer has a text but no timeline. The cancel action replaces answer 1 with AnswerC as
// soon as A is at least 1; the index counts from 1.
constexpr char Conversation[] = R"(
children:
  - {name: Friend, template: Prefabs/Gaze/Target, position: [1.5, 1.5, 3], with: {actions: [timelineComponent: Ask]}}
  - name: Tea
    template: Prefabs/Gaze/Choice3
    position: [-0.5, 1.5, 2]
    with: {text1: UI9004, timeline1: AnswerA, text2: UI9005, timeline2: AnswerB, text3: UI9005}
    components:
      ChoiceActionComponent:
        timelineList: [AnswerA, AnswerB]
        cancelAction: {isCancelAction: true, selectIndex: 1, condition: A >= 1, timeline: AnswerC}
)";

// Call this before Enter. Ask does nothing but open the window, and each answer closes it before
// raising its own counter, so an answer that did not run leaves both the window and the counter as
// they were.
void AddConversation() {
    Assets::AddFile("Ask.yaml", "type: Timeline\nclips: [ViewChoice: {bind: Tea}]");
    for (const char* key : {"A", "B", "C"}) {
        Assets::AddFile(fmt::format("Answer{}.yaml", key), fmt::format(R"(
type: Timeline
clips: [ViewChoice: {{bind: Tea, isView: false}}, SetActionProgress: {{keyName: {}, setType: Add, value: 1}}])",
                                                                       key));
    }
}

TEST_P(EveryPlayMode, ChoicePlaysTheGazedAnswer) {
    AddConversation();
    Enter(Conversation);
    // Expected totals of A, B and C after each round. Answer 1 finds A at 0 the first time and
    // plays AnswerA, giving 1, 1, 0. The second time A is 1, the condition holds and AnswerC plays
    // instead, giving 1, 1, 1.
    const std::pair<const char*, std::array<int, 3>> rounds[] = {
        {"Answer2", {0, 1, 0}}, {"Answer1", {1, 1, 0}}, {"Answer1", {1, 1, 1}}};
    for (const auto& [answer, counts] : rounds) {
        ASSERT_TRUE(Decide("Friend"));
        EXPECT_FALSE(Dwell("Friend")) << "only the answers take gaze";
        ASSERT_TRUE(Decide(answer));
        EXPECT_EQ((std::array{Value("A"), Value("B"), Value("C")}), counts);
        EXPECT_FALSE(Find("Tea")->GetTransform()->Find("Window")->GetGameObject()->ActiveSelf());
        EXPECT_EQ(ThePlayer()->ActionState(), ActionState::None);
    }
}

TEST_F(GazeTest, ChoiceIgnoresAnAnswerWithoutTimelineAndACloseWhileClosed) {
    AddConversation();
    Enter(Conversation);
    // Closing a window that was never opened must leave the player's state at None.
    Find<ChoiceActionComponent>("Tea")->ViewChoiceArea(false);
    EXPECT_EQ(ThePlayer()->ActionState(), ActionState::None);

    ASSERT_TRUE(Decide("Friend"));
    // The ring fills and the decision ends even though nothing is attached to this answer. The
    // window stays open, so the player is not left without a way to choose.
    ASSERT_TRUE(Decide("Answer3"));
    EXPECT_EQ(ThePlayer()->ActionState(), ActionState::Choice);

    LookAt("Answer1");
    // Long enough to build up progress, too short to decide. Tea holds one timer for all its
    // answers, so a switch that failed to reset it would leave about 0.9 here.
    StepSeconds(0.9f);
    LookAt("Answer2");
    EXPECT_LT(Progress("Tea"), 0.1f) << "one answer's progress does not pass to the next";
    ASSERT_TRUE(Decide("Answer2"));
    EXPECT_EQ(Value("B"), 1);
}

// Here the mismatch is the other way round: three timelines but two buttons. Index 3 is valid for
// the list, so the number of buttons has to be what refuses it.
TEST_F(GazeTest, ChoiceIgnoresAnAnswerBeyondItsButtons) {
    AddConversation();
    Enter(R"(
children:
  - {name: Friend, template: Prefabs/Gaze/Target, position: [1.5, 1.5, 3], with: {actions: [timelineComponent: Ask]}}
  - name: Tea
    template: Prefabs/Gaze/Choice
    position: [-0.5, 1.5, 2]
    with: {text1: UI9004, text2: UI9005}
    components: {ChoiceActionComponent: {timelineList: [AnswerA, AnswerB, AnswerC]}}
)");
    ASSERT_TRUE(Decide("Friend"));
    // As wiring on a third button would, although the window has only two.
    Find<ChoiceActionComponent>("Tea")->SetSelectIndex(3);
    // No third button exists to gaze at, so the decision is started directly.
    Find<Target>("Tea")->PlayDecisionAction();
    // The refused answer must still finish as a decision; one that stayed in the list would block
    // the steps below.
    ASSERT_TRUE(StepUntil([] { return !IsDeciding(); }));
    EXPECT_EQ(Value("C"), 0);
    EXPECT_EQ(ThePlayer()->ActionState(), ActionState::Choice);

    ASSERT_TRUE(Decide("Answer2")) << "the window still takes one of its own answers";
    EXPECT_EQ(std::pair(Value("A"), Value("B")), std::pair(0, 1));
    EXPECT_EQ(ThePlayer()->ActionState(), ActionState::None);
}

TEST_P(EveryPlayMode, EitherKeyReleasesAPauseAndTheOtherThenLeavesNoTrace) {
    // The pause sits between two short waits and the counter comes last, so A stays 0 until a key
    // has released the timeline.
    AddTimeline("Waits",
                fmt::format("[Wait: {{length: 0.2}}, PauseAndResume: {{bind: ., targetKeyList: [L, R], length: 0.1}}, "
                            "Wait: {{length: 0.2}}, {}]",
                            Count("A")));
    Enter(R"(
children:
  - {name: Friend, template: Prefabs/Gaze/Target, position: [0, 1.5, 3], with: {actions: [timelineComponent: Waits]}}
  - {name: Bell, template: Prefabs/Gaze/Target, position: [0, 0.5, 3], with: {actions: [timelineComponent: CountC]}}
  - {name: LeftKey, template: Prefabs/Gaze/PauseKey, position: [-1, 1.5, 3], with: {key: L, when: [L == 1]}}
  - {name: RightKey, template: Prefabs/Gaze/PauseKey, position: [1, 1.5, 3], with: {key: R, when: [R == 1]}})");
    ASSERT_TRUE(Decide("Friend"));
    // Decide has returned although the timeline has not ended: a paused timeline does not count as
    // a running decision. That is why time is stepped by hand after the key.
    EXPECT_EQ(ThePlayer()->ActionState(), ActionState::TimelinePause);
    EXPECT_FALSE(Dwell("Bell"));
    EXPECT_EQ(Value("A"), 0);

    ASSERT_TRUE(Decide("LeftKey"));
    StepSeconds(1);
    EXPECT_EQ(Value("A"), 1);
    // The timeline is already over when the second key is decided. It must not bring back the
    // pause state, or Bell would refuse gaze as it did above.
    ASSERT_TRUE(Decide("RightKey"));
    EXPECT_EQ(ThePlayer()->ActionState(), ActionState::None);
    EXPECT_TRUE(Decide("Bell"));
}

TEST_P(EveryPlayMode, ExitFadesThroughGreyAndFirstEventsRunBeforeGazeReturns) {
    AddField(220, R"(
components: {FieldController: {firstEventAction: [First, Second]}}
children:
  - {name: First, template: Prefabs/Gaze/FirstEvent, with: {timeline: CountA}}
  - {name: Second, template: Prefabs/Gaze/FirstEvent, with: {timeline: CountB, when: [A == 1]}}
  - {name: Bell, template: Prefabs/Gaze/Target, position: [0, 0.5, 3], with: {actions: [timelineComponent: CountC]}})");
    Enter(
        R"(children: [{name: Path, template: Prefabs/Gaze/Exit, position: [0, 1, 3], with: {scene: 220, color: "#FFFFFF"}}])");
    ASSERT_TRUE(Decide("Path"));
    StepSeconds(0.9f);
    // The exit asks for white, yet the screen is covered by an opaque 0.8 grey.
    EXPECT_EQ(Common::FadeManager::Instance()->CurrentFrontColor(), (Color{0.8f, 0.8f, 0.8f, 1}));

    ASSERT_TRUE(StepUntil([] { return Reticle()->IsAvailable(); }));
    EXPECT_EQ(RunValues().CurrentSceneNo(), 220);
    // Read as soon as the reticle is available again, so both events must have run before gaze
    // came back.
    EXPECT_EQ(std::pair(Value("A"), Value("B")), std::pair(1, 1));
    EXPECT_TRUE(Decide("Bell"));
}

TEST_F(GazeTest, RecentreWaitsOutItsNoticeAndThenFacesForward) {
    Enter("children: [{name: Post, template: Prefabs/Gaze/Recenter, position: [2, 1.5, 2]}]");
    ASSERT_TRUE(Dwell("Post"));
    // Turned after the decision, so there is a yaw of 30 degrees to hold during the notice and to
    // remove afterwards.
    TurnHead(30, 0);
    StepSeconds(2);
    const auto notice = Find("UIFrontInformation")->GetComponentInChildren<Text>();
    const auto yaw = [] { return DeltaAngle(0, ThePlayer()->MainCameraRoot()->EulerAngles().y); };
    EXPECT_THAT(notice->GetText(), testing::HasSubstr("in 3 seconds"));
    EXPECT_NEAR(yaw(), 30, 0.1f);

    StepSeconds(2);
    EXPECT_EQ(notice->GetText(), "The view is centred.");
    EXPECT_NEAR(yaw(), 0, 0.1f);
    StepSeconds(1.5f);
    EXPECT_FALSE(notice);
    EXPECT_TRUE(Reticle()->IsAvailable());
}

TEST_F(GazeTest, EventInTheViewLastsAsLongAsItsTimeline) {
    Assets::AddFile("Postcard.yaml", "type: Template\nname: Postcard\ncomponents: {PlayableDirector: }");
    Enter(R"(
children:
  - name: Post
    template: Prefabs/Gaze/Target
    position: [0, 1, 3]
    with: {actions: [decisionScriptComponent: .]}
    components: {ToUIEventComponent: {sceneEventPrefab: Postcard, timelineAsset: CountA}})");
    ASSERT_TRUE(Dwell("Post"));
    // A rises at the start of CountA, which then waits 0.4 seconds. The card is therefore caught
    // while the timeline plays, and 0.6 seconds later it must be gone.
    ASSERT_TRUE(StepUntil([] { return Value("A") == 1; }));
    const auto card = Find("Postcard");
    EXPECT_TRUE(card->GetTransform()->IsChildOf(ThePlayer()->MainCameraRoot()));
    StepSeconds(0.6f);
    EXPECT_FALSE(card);
    EXPECT_FALSE(IsDeciding());
}

TEST_F(GazeTest, AnimationStepsOnceForATargetAndItsFrontCollider) {
    Enter(R"(
children:
  - name: Cat
    template: Prefabs/Gaze/Target
    position: [0, 1.5, 3]
    with: {actions: [{gazedAtScriptComponent: ., timelineComponent: CountA}]}
    components:
      Animator: {controller: {type: AnimatorController, parameters: {Step: 0}, states: {Asleep: {}, Dozing: {}}}}
      GazedAtAnimationActionComponent:
        targetAnimationList: [{targetAnimator: ., stateParameter: Step, outAnimationStateName: Dozing}]
        frontColliderList: [Basket]
  - {name: Basket, position: [0, 0.8, 3], components: {BoxCollider: {size: 0.5}}})");
    const auto cat = Find<Animator>("Cat");
    LookAway();
    EXPECT_TRUE(cat->CurrentState().IsName("Dozing"));
    // Basket has only a collider and stands in for Cat. Moving between them counts as one gaze, so
    // Step stays at 1 and does not climb to 4.
    for (const char* object : {"Cat", "Basket", "Cat", "Basket"}) {
        LookAt(object);
        EXPECT_EQ(cat->GetInteger("Step"), 1) << object;
    }
    LookAway();
    EXPECT_EQ(cat->GetInteger("Step"), 0);
    // A second gaze shows that leaving the target resets both the parameter and the player's
    // state, and not only the first time.
    LookAt("Cat");
    EXPECT_EQ(ThePlayer()->ActionState(), ActionState::Gazed);
    LookAway();
    EXPECT_EQ(cat->GetInteger("Step"), 0);
    EXPECT_EQ(ThePlayer()->ActionState(), ActionState::None);
}

}  // namespace
