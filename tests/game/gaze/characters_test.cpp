/*
 * Plays one character inside the running scene and checks what reaches the engine: blend shape
 * weights, look-at weights, material values, audio and animator states. Most tests call
 * EnterWithPaluma with a timeline and extra components as text, gaze at an object with Dwell or
 * Decide, step the clock, and then read the result from her parts. Tests of the idle state machine
 * spawn a bare model instead, so that its states and their lengths are known. Clock steps add up
 * within a test, so moving one shifts each later check.
 */
#include "engine/animation/animator.h"
#include "engine/animation/spring_bones.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/gaze/characters/ik_look_at_controller.h"
#include "game/gaze/characters/look_player_component.h"
#include "game/gaze/characters/model_animation_controller.h"
#include "game/gaze/decisions/look_at_action_component.h"
#include "game/gaze/tutorial/tutorial_event.h"
#include "tests/game/gaze/gaze_test.h"

namespace {

using namespace Engine;
using namespace Corvalen::ModelController;

// The fixture enters no scene by itself. Part and CountBlinks look for Paluma, so they need
// EnterWithPaluma first.
class Characters : public GazeTest {
protected:
    /// Paluma stands ahead and to the right, facing -z; looking at her plays the timeline "Talk".
    void EnterWithPaluma(std::string_view talk, std::string_view sky = "Noon", std::string_view components = "") {
        // The timeline is added before Enter because the scene text refers to it by name. In that
        // text doubled braces stand for single ones, and `components` is placed inside a pair of
        // them, so callers pass bare "Name: {...}" entries separated by commas.
        AddTimeline("Talk", talk);
        Enter(fmt::format(R"(
with: {{sky: {}}}
components: {{FieldController: {{restartAnimationList: [Paluma]}}}}
children:
  - {{name: Paluma, template: Prefabs/Characters/Paluma, position: [1, 0, 2], rotation: [0, 180, 0], components: {{{}}}}}
  - {{name: Her, template: Prefabs/Gaze/Target, position: [1, 1, 2], with: {{actions: [timelineComponent: Talk]}}}}
  - {{name: LookHint, template: Prefabs/Gaze/Hint, position: [1, 1.7, 2]}}
  - {{name: PhoneHint, template: Prefabs/Gaze/CameraHint}})",
                          sky, components));
    }

    template <class T>
    static Ref<T> Part(std::string_view name) {
        return Find("Paluma")->GetTransform()->FindDescendant(name)->GetComponent<T>();
    }

    // Moves the scene on by about `seconds` while it counts, so two calls in a row measure two
    // consecutive stretches of time.
    int CountBlinks(float seconds) {
        const auto face = Part<SkinnedMeshRenderer>("Face");
        const int shape = face->SharedMesh()->GetBlendShapeIndex("Blink");
        int blinks = 0;
        bool wasShut = false;
        for (float time = 0; time < seconds; time += host.frameTime, Step()) {
            // Her controller has blinks of its own for long talks.
            const bool isShut = face->GetBlendShapeWeight(shape) > 50 &&
                                Find<Animator>("Paluma")->CurrentState(1).IsName("AutoEyeBlink");
            // Counts the change from open to shut, so a blink that stays shut for several frames
            // adds one. Eyes already shut at the first sample also add one, because wasShut starts
            // false.
            blinks += isShut && !wasShut;
            wasShut = isShut;
        }
        return blinks;
    }
};

// Equal minimum and maximum times remove the randomness: one blink every 2 seconds gives 10 / 2 =
// 5, with one to spare for where the window starts.
TEST_F(Characters, BlinkingRestsDuringATimeline) {
    EnterWithPaluma(fmt::format("[{}, Wait: {{length: 12}}]", Count("A")), "Noon",
                    "AutoEyeBlink: {blinkRandomMinTime: 2, blinkRandomMaxTime: 2}");
    EXPECT_NEAR(CountBlinks(10), 5, 1);
    ASSERT_TRUE(Dwell("Her"));
    ASSERT_TRUE(StepUntil([] { return Value("A") == 1; }));
    // These uncounted frames keep a blink that was under way when the timeline began out of the
    // next count, which must be exactly 0.
    Step(10);
    EXPECT_EQ(CountBlinks(11), 0);
    // The previous count used up 11 of the 12 seconds of the wait. Less than one second of rest is
    // left, so about ten of these eleven seconds can hold blinks, again 10 / 2 = 5.
    EXPECT_NEAR(CountBlinks(11), 5, 1);
}

TEST_F(Characters, EyesFollowThePlayerDuringALookAndThenReturn) {
    EnterWithPaluma(fmt::format("[{}, LookPlayer: {{bind: Paluma, length: 2}}]", Count("A")));
    // The right eye rests at 180 degrees and the left at 0. Measuring each from its own rest lets
    // both be compared with the same turn.
    const auto yaw = [](const char* eye, float rest) {
        return DeltaAngle(rest, Part<Transform>(eye)->LocalEulerAngles().y);
    };
    ASSERT_TRUE(Dwell("Her"));
    ASSERT_TRUE(StepUntil([] { return Value("A") == 1; }));
    StepSeconds(1.5f);
    // The player is 26 degrees to her right.
    EXPECT_NEAR(yaw("Eye_L", 0), 3.6f, 1);
    EXPECT_NEAR(yaw("Eye_R", 180), 3.6f, 1);
    // That makes 3.5 seconds since the look began. It lasted 2, so the eyes have had about 1.5
    // seconds to return.
    StepSeconds(2);
    EXPECT_NEAR(yaw("Eye_L", 0), 0, 0.5f);
    EXPECT_NEAR(yaw("Eye_R", 180), 0, 0.5f);
}

TEST_F(Characters, HeadLookWaitsThenRisesFromWhereItWas) {
    EnterWithPaluma("[]", "Noon", "IKLookAtController: {lookAtStartTime: 0.5}");
    const auto look = Find<IKLookAtController>("Paluma");
    // Each call steps the clock before it reads, so the times below add up from the last change of
    // target.
    const auto weightAfter = [&](float seconds) {
        StepSeconds(seconds);
        return look->GetAnimator()->GetLookAtWeights().weight;
    };
    look->SetLookAtTarget(ThePlayer()->MainCameraRoot());
    EXPECT_EQ(weightAfter(0.45f), 0);
    // 1.05 seconds after the target was set, the half second of waiting and the whole rise are
    // over.
    EXPECT_EQ(weightAfter(0.6f), 1);
    look->ResetLook();
    EXPECT_NEAR(weightAfter(0.25f), 0.5f, 0.05f);
    look->SetLookAtTarget(ThePlayer()->MainCameraRoot());
    // A new target starts the wait again, and meanwhile the weight holds at the 0.5 to which the
    // reset had lowered it instead of dropping to 0.
    EXPECT_NEAR(weightAfter(0.45f), 0.5f, 0.05f);
    // 0.75 seconds in, the rise has run for 0.25. Half of a half-second rise from 0.5 to 1 gives
    // 0.5 + 0.5 * 0.5 = 0.75; a rise that began again at 0 would show 0.5.
    EXPECT_NEAR(weightAfter(0.3f), 0.75f, 0.06f);
}

TEST_F(Characters, LookAtActionLooksBackWithAVoiceWhileGazed) {
    // LookAtActionComponent is held here as a plain member, and Describe exposes it as a field so
    // that the scene text can fill it in.
    struct Holder : Component {
        void Describe(Fields& fields) override { fields("look", look); }
        LookAtActionComponent look;
    };
    // Registration has to come before the scene is entered, since its text names Holder as a
    // component.
    Types().Add<Holder>();
    EnterWithPaluma("[]", "Noon", R"(IKLookAtController: , AudioSource: {playOnAwake: false},
                                     Holder: {look: {ikLookAt: ., lookAtVoiceID: VO_1_Tutorial_Call_01}})");
    LookAtActionComponent& look = Find<Holder>("Paluma")->look;
    look.Initialize(Find("Her"));
    look.OnGazedAtAction(true);
    StepSeconds(0.7f);
    EXPECT_TRUE(Find<AudioSource>("Paluma")->IsPlaying());
    EXPECT_GT(Find<Animator>("Paluma")->GetLookAtWeights().weight, 0.3f);
    look.OnGazedAtAction(false);
    StepSeconds(0.6f);
    EXPECT_EQ(Find<Animator>("Paluma")->GetLookAtWeights().weight, 0);
}

// The same mesh serves as the second face, with Blink as its own shape. Only Cheek is raised, to
// 80 of 100, so 0.8 on material 0 can come from the first face's shape but not from Blink, which
// would give about 0.
TEST_F(Characters, SecondFaceBlushesWithTheFirstWhateverItsOwnShape) {
    EnterWithPaluma("[]", "Noon", "CheekComponent: {faceMesh2nd: Face, matIndex2nd: 0, cheekShapeName2nd: Blink}");
    const auto face = Part<SkinnedMeshRenderer>("Face");
    // With the Animator off, no animation can write over the weight that is set by hand next.
    Find<Animator>("Paluma")->SetEnabled(false);
    face->SetBlendShapeWeight(face->SharedMesh()->GetBlendShapeIndex("Cheek"), 80);
    Step();
    EXPECT_FLOAT_EQ(face->SharedMaterials()[0]->GetFloat("_AddAlpha"), 0.8f);
}

TEST_F(Characters, SecondIdleStateCountsAsIdleAndIsWhereARestartReturns) {
    // With the tutorial unfinished the wait ends at once in any state, as
    // IdleWaitEndsAtTheStartPoseOrAtOnceWhenThereIsNone shows. Setting 1 means that the check
    // below passes because Reading counts as idle.
    RunValues().SetUserActionValue("IsFinished_Interactive_Tutorial", 1);
    const auto model = Spawn(R"(
components:
  Animator:
    controller:
      type: AnimatorController
      parameters: {IsEvent: false, SecondStateHash: 0, DontAboart: false}
      states:
        Stand_loop: {}
        Reading: {length: 4, hooks: {SecondStateRegisterBehaviour: , WaitMotionStateBehaviour: {dontAbort: true}}}
        Wave: {}
  ModelAnimationController: {animator: ., startState: Stand})")
                           ->GetComponent<ModelAnimationController>();
    const auto animator = model->GetAnimator();
    Step();
    animator->Play("Reading");
    // One second into a state of 4 puts its normalized time near 0.25, so the later 0 proves a
    // restart and not merely the same state.
    StepSeconds(1);
    EXPECT_TRUE(animator->GetBool("DontAboart"));
    EXPECT_FALSE(StartRoutine(model->ActionWaitCoroutine()).IsRunning());
    model->RestartAnimation();
    EXPECT_TRUE(animator->CurrentState().IsName("Reading"));
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);

    // Wave has no hooks. Entering it must clear both the flag and the registered second state, so
    // the same RestartAnimation call now leads to Stand_loop.
    animator->Play("Wave");
    Step();
    EXPECT_FALSE(animator->GetBool("DontAboart"));
    model->RestartAnimation();
    EXPECT_TRUE(animator->CurrentState().IsName("Stand_loop"));
}

TEST_F(Characters, ColoursFollowTheSkyAndTheBlushItsShape) {
    // The first Night entry names no mesh and the second has index 9 and no colours. The third
    // must still apply after them, and the red of Noon must not.
    EnterWithPaluma("[]", "Night", R"(ModelColorComponent: {modelColorInfoList: [
        {skyboxType: Noon, modelColorList: [{applyToMesh: Face, baseColor: [1, 0, 0]}]},
        {skyboxType: Night, modelColorList: [{applyToMaterialIndex: 0}, {applyToMesh: Face, applyToMaterialIndex: 9},
                                             {applyToMesh: Face, baseColor: [0, 0, 1], shadeColor: [0, 1, 0]}]}]})");
    const auto face = Part<SkinnedMeshRenderer>("Face");
    EXPECT_EQ(face->SharedMaterial()->GetColor("_BaseColor"), (Color{0, 0, 1}));
    EXPECT_EQ(face->SharedMaterial()->GetColor("_1st_ShadeColor"), (Color{0, 1, 0}));

    Find<Animator>("Paluma")->SetEnabled(false);
    face->SetBlendShapeWeight(face->SharedMesh()->GetBlendShapeIndex("Cheek"), 50);
    Step();
    EXPECT_FLOAT_EQ(face->SharedMaterials()[1]->GetFloat("_AddAlpha"), 0.5f);
}

// Spawns the component without entering a scene. ElementsAre takes the whole list, so a second
// error would fail the test as well.
TEST_F(Characters, ColoursNeedThePlayingScene) {
    Spawn("components: {ModelColorComponent: }");
    Step();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("PlayingSceneController is null"));
}

TEST_F(Characters, VoiceSoftensAsSheTurnsAway) {
    EnterWithPaluma("[]");
    for (const auto [turn, volume] : {std::pair(0.0f, 1.0f), {100, 0.85f}, {170, 0.7f}}) {
        // 206 is her usual 180 plus the 26 degrees to the player, so a turn of 0 faces the player
        // directly and the other values are angles away from there.
        Find("Paluma")->GetTransform()->SetEulerAngles({0, 206 + turn, 0});
        Step(15);
        EXPECT_NEAR(Part<AudioSource>("Voice")->Volume(), volume, 0.001f) << turn;
    }
}

TEST_F(Characters, SpringsEaseInAfterTheStartPose) {
    EnterWithPaluma("[]");
    // A second Paluma is spawned after the scene is entered, so no time has passed for her springs
    // when the ratio is first read.
    const auto springs = Spawn("template: Prefabs/Characters/Paluma")->GetComponent<SpringBones>();
    EXPECT_EQ(springs->DynamicRatio(), 0);
    StepSeconds(0.7f);
    EXPECT_NEAR(springs->DynamicRatio(), 0.5f, 0.05f);
    EXPECT_FALSE(springs->AnimatedBones().empty());
    StepSeconds(0.7f);
    EXPECT_TRUE(springs->AnimatedBones().empty());
}

TEST_F(Characters, IdleWaitEndsAtTheStartPoseOrAtOnceWhenThereIsNone) {
    // Start pose, tutorial flag and expected seconds. Only the first case has both a pose to wait
    // for and a finished tutorial, so it lasts through the 2 seconds of Yawn until Stand_loop
    // follows.
    const std::tuple<const char*, int, float> cases[] = {{"Stand", 1, 2}, {"Stand", 0, 0}, {"Default", 1, 0}};
    for (const auto& [pose, isTutorialOver, seconds] : cases) {
        RunValues().SetUserActionValue("IsFinished_Interactive_Tutorial", isTutorialOver);
        const auto model = Spawn(fmt::format(R"(
components:
  Animator:
    controller: {{type: AnimatorController, parameters: {{IsEvent: false}}, states: {{Stand_loop: {{}}, Yawn: {{length: 2, next: Stand_loop}}}}}}
  ModelAnimationController: {{animator: ., startState: {}}})",
                                             pose))
                               ->GetComponent<ModelAnimationController>();
        Step();
        model->GetAnimator()->Play("Yawn");
        const double start = Time::Now();
        const RoutineHandle wait = StartRoutine(model->ActionWaitCoroutine());
        ASSERT_TRUE(StepUntil([&] { return !wait.IsRunning(); }, 5));
        EXPECT_NEAR(Time::Now() - start, seconds, 0.1f) << pose;
        // IsEvent is set in all three cases, so ending at once skips the wait and not the step
        // after it.
        EXPECT_TRUE(model->GetAnimator()->GetBool("IsEvent"));
    }
}

constexpr char Teacher[] = R"(
    TutorialLookAtController: {lookPlayerComponent: .},
    TutorialVoiceController: {targetAnimator: ., targetAudioSource: Voice,
                              callVoiceID: VO_1_Tutorial_Call_01, callPlayerVoiceID: VO_1_Tutorial_Call_02})";

TEST_F(Characters, TutorialLeadsToHerAndThenToThePhone) {
    RunValues().SetStartSceneNo(100);
    // The timeline raises the tutorial's own flag, so deciding on Her is what completes the first
    // part.
    EnterWithPaluma(fmt::format("[{}]", Count("IsFinished_Interactive_Tutorial")), "Noon", Teacher);
    // A hint counts as shown only when it is fully opaque; one that is still fading gives false.
    const auto shows = [](const char* hint) {
        return Find(hint)->ActiveSelf() && Find(hint)->GetComponentInChildren<CanvasGroup>()->Alpha() == 1;
    };
    const auto voice = Part<AudioSource>("Voice");
    const auto isCalling = [&](const char* key) { return voice->IsPlaying() && voice->Clip()->Name() == key; };
    StepSeconds(2);
    EXPECT_TRUE(shows("LookHint"));
    EXPECT_FALSE(shows("PhoneHint"));
    EXPECT_TRUE(Find<LookPlayerComponent>("Paluma")->IsLook());
    // The third key repeats the first, which proves that the two calls alternate and do not stop
    // after one round.
    for (const char* key : {"VO_1_Tutorial_Call_01", "VO_1_Tutorial_Call_02", "VO_1_Tutorial_Call_01"})
        EXPECT_TRUE(StepUntil([&] { return isCalling(key); }, 9)) << key;

    ASSERT_TRUE(Decide("Her"));
    StepSeconds(2);
    EXPECT_FALSE(shows("LookHint"));
    EXPECT_TRUE(shows("PhoneHint"));
    EXPECT_FALSE(Find<LookPlayerComponent>("Paluma")->IsLook());
    // Ten seconds of silence is longer than the 9 allowed for each call above, so a loop still
    // running would be heard.
    EXPECT_FALSE(StepUntil([&] { return voice->IsPlaying(); }, 10));

    ASSERT_TRUE(Dwell("PhoneTarget"));
    StepSeconds(5);
    EXPECT_FALSE(shows("PhoneHint"));
    EXPECT_EQ(Value("IsFinished_Camera_Tutorial"), 1);
}

// Uses the same components as TutorialLeadsToHerAndThenToThePhone. Only the start scene differs,
// 210 against 100, so that number decides whether she calls.
TEST_F(Characters, VisitThatBeginsLaterHasNoTutorial) {
    RunValues().SetStartSceneNo(210);
    EnterWithPaluma("[]", "Noon", Teacher);
    EXPECT_FALSE(FindObjectOfType<TutorialEvent>(true));
    EXPECT_FALSE(Find<LookPlayerComponent>("Paluma")->IsLook());
    EXPECT_FALSE(StepUntil([] { return Part<AudioSource>("Voice")->IsPlaying(); }, 10));
}

TEST_F(Characters, TipWindowClosesAtTheNextDecision) {
    RunValues().SetStartSceneNo(100);
    EnterWithPaluma("[]");
    StartRoutine(Find<TutorialEvent>("LookHint")->TutorialCoroutine(TutorialWindowComponent::IconType::Gaze, "Look!"));
    StepSeconds(2);
    const auto tip = FindObjectOfType<TutorialWindowComponent>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetComponentInChildren<Text>()->GetText(), "Look!");
    ASSERT_TRUE(Decide("Her"));
    // The reference turns false once its object is destroyed, so this checks that the window is
    // gone and not just hidden.
    EXPECT_FALSE(tip);
}

}  // namespace
