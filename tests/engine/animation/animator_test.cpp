/*
 * Drives an Animator through small controllers written as YAML and checks what it writes into a
 * Lamp and the bones below it. Make stores the controller as an asset, spawns an object that uses
 * it and keeps references to its parts; a test then passes frames with Step and reads the results.
 * Expected values follow from the number of steps, since the frame time is fixed. NoteHook and the
 * Note operation both append to the Lamp's notes, which record the order of state changes and
 * events.
 */
#include "engine/animation/animator.h"

#include "tests/support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Lamp : public Component {
public:
    void Describe(Fields& fields) override {
        fields("power", power);
        fields("tint", tint);
        fields("isLit", isLit);
        fields.Operation("Note", this, &Lamp::Note);
    }
    // Gives the Animator one float to write through for "extra.Flicker" and an empty span for
    // other names. flicker is absent from Describe, so a curve reaches it only this way. The span
    // points into this component and must not outlive it.
    std::span<float> FindAnimatedValue(std::string_view name) override {
        return {&flicker, name == "extra.Flicker" ? 1u : 0u};
    }
    void OnFieldsChanged() override { ++changes; }
    void Note(const std::string& text) { notes.push_back(text); }

    float power = 1;
    Color tint = Color::White;
    bool isLit = false;
    float flicker = 0;
    int changes = 0;
    std::vector<std::string> notes;
};

class NoteHook : public StateMachineBehaviour {
public:
    void Describe(Fields& fields) override { fields("text", text); }
    void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override { Note(animator, "+"); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo&, int) override { Note(animator, "-"); }

private:
    // Needs a Lamp on the same object as the Animator, which Make provides.
    void Note(Animator& animator, const std::string& sign) { animator.GetComponent<Lamp>()->Note(sign + text); }

    std::string text;
};

class AnimatorTest : public EngineTest {
protected:
    // An eighth of a second is exact in binary, so summed frame times stay exact and can be
    // compared with EXPECT_EQ. Eight steps make one second.
    AnimatorTest() { host.frameTime = 0.125f; }

    void Prepare() override {
        EngineTest::Prepare();
        Types().Add<Lamp, NoteHook>();
    }

    void Make(const std::string& controller) {
        Assets::AddFile("Machine.yaml", "type: AnimatorController\n" + controller);
        object = Spawn(R"(
components: {Lamp: ~, Animator: {controller: Machine}}
children: [{name: Arm, position: [1, 2, 3], children: [{name: Hand}]}])");
        animator = object->GetComponent<Animator>();
        lamp = object->GetComponent<Lamp>();
        arm = object->GetTransform()->Find("Arm");
    }

    static AssetRef<AnimationClip> Clip(const std::string& keys) {
        Assets::AddFile("Clip.yaml", "type: AnimationClip\n" + keys);
        return Assets::Load<AnimationClip>("Clip");
    }

    Ref<GameObject> object;
    Ref<Animator> animator;
    Ref<Lamp> lamp;
    Ref<Transform> arm;
};

TEST_F(AnimatorTest, CurvesReachEveryKindOfValue) {
    Make(R"(
states:
  All:
    ease: Linear
    curves:
      .:
        Lamp.power: {0: 0, 1 In: 8}
        tint.a: {0: 1, 1: 0}
        isLit: {0: false, 0.5: true}
        extra.Flicker: 7
        Lamp.enabled: {0: true, 1: false}
      Arm: {position.y+: {0: 0, 1: 2}, rotation.z: {0: 0, 1: 540}, scale*: {0: 1, 1: [3, 1, 1]}}
      Hand: {active: {0: true, 0.5: false}}
)");
    // Four frames are 0.5 s, half of the one-second curves. "1 In" eases by the square, so power
    // is 8 * 0.5 * 0.5 = 2. A "+" curve adds to the rest value, 2 + 1 = 3, and a "*" curve
    // multiplies it. The angle is blended as a plain number: half of 540 is 270.
    Step(4);
    EXPECT_FLOAT_EQ(lamp->power, 2);
    EXPECT_EQ(lamp->tint, Color::White.WithAlpha(0.5f));
    EXPECT_TRUE(lamp->isLit);
    EXPECT_EQ(lamp->flicker, 7);
    EXPECT_TRUE(lamp->Enabled());
    EXPECT_THAT(arm->LocalPosition(), IsNear(Vector3(1, 3, 3), 1e-5f));
    EXPECT_NEAR(arm->LocalEulerAngles().z, 270, 0.01f);
    EXPECT_THAT(arm->LocalScale(), IsNear(Vector3(2, 1, 1), 1e-5f));
    EXPECT_FALSE(arm->Find("Hand")->GetGameObject()->ActiveSelf());

    Step(4);
    EXPECT_FALSE(lamp->Enabled());
    // Taken at 1 s, when the last keys have been written; from here on OnFieldsChanged must not be
    // called again.
    const int changes = lamp->changes;
    Step(4);
    EXPECT_EQ(lamp->changes, changes) << "a finished clip must not keep its components busy";
}

TEST_F(AnimatorTest, PlayResetsTheTimeAtOnceAndTheTimePassesOne) {
    Make(
        "states: {Once: {curves: {.: {power: {0: 0, 0.5: 4}}}}, Round: {loop: true, curves: {.: {power: {0: 0, 0.5: "
        "4}}}}}");
    for (const auto& [state, power] : {std::pair{"Once", 4}, {"Round", 2}}) {
        animator->Play(state);
        EXPECT_TRUE(animator->CurrentState().IsName(state));
        EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
        // Ten frames are 1.25 s, or 2.5 lengths of a 0.5 s clip. Once holds its last value 4,
        // while Round is halfway through its third pass and shows 2.
        Step(10);
        EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 2.5f);
        EXPECT_FLOAT_EQ(lamp->power, power);
    }
    // An empty name, an unknown state and a layer that does not exist must each leave the current
    // state and its time alone.
    animator->Play("");
    animator->Play("Missing");
    animator->Play("Once", 3);
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 2.5f);
    animator->Play(StateHash("Once"), 0, 1);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 1);
}

TEST_F(AnimatorTest, AValueThatIsLetGoReturnsOnceAndThenBelongsToTheGame) {
    Make("states: {Bright: {curves: {.: {power: 9}}}, Idle: {}}");
    Step();
    animator->SetEnabled(false);
    animator->Play("Idle");
    Step();
    // The disabled Animator accepts the Play but writes nothing, so 9 stays until it is enabled.
    // The next frame puts back 1, the value from before the animation, and later frames leave the
    // field to others.
    EXPECT_EQ(lamp->power, 9);
    animator->SetEnabled(true);
    Step();
    EXPECT_EQ(lamp->power, 1);
    lamp->power = 5;
    Step();
    EXPECT_EQ(lamp->power, 5);
}

TEST_F(AnimatorTest, BonesAreRewrittenEvenWhenNoClipDrivesThem) {
    Make("states: {Idle: {}}");
    const auto clip = MakeAsset<AnimationClip>();
    // The second key has the far sign, which must not send the bone the long way round.
    clip->AddRotation("Arm", {0, 1}, {IdentityRotation, -Euler(0, 90, 0)});
    clip->AddFloat("NoSuchObject", "blendShape.Smile", {0}, {1});
    const ClipGraph graph = animator->PlayClip(clip);
    // Halfway between 0 and 90 degrees gives 45. The curve for NoSuchObject has no target and must
    // not disturb the others.
    Step(4);
    EXPECT_NEAR(arm->LocalEulerAngles().y, 45, 0.01f);
    animator->StopClip(graph);
    Step();
    // Unlike the Lamp's power in the test above, a bone that has been let go is set to its rest
    // rotation again in each frame, so this change is gone after one step.
    arm->SetLocalEulerAngles({30, 0, 0});
    Step();
    EXPECT_NEAR(Angle(arm->LocalRotation(), IdentityRotation), 0, 0.1f);
}

TEST_F(AnimatorTest, AChangeInMidFadeGoesOnFromWhatShows) {
    Make(R"(
blend: 0.5
states:
  Low: {curves: {.: {power: 0}}}
  High: {curves: {.: {power: 10}}}
)");
    Step();
    animator->Play("High");
    // Two frames are 0.25 s of a 0.5 s fade, so power is halfway from 0 to 10. Playing High again
    // starts a new fade from the 5 that shows; starting from either state's own value would jump
    // to 0 or 10.
    Step(2);
    ASSERT_FLOAT_EQ(lamp->power, 5);
    animator->Play("High");
    animator->Advance(0.001f);
    EXPECT_NEAR(lamp->power, 5, 0.1f);
    Step(4);
    EXPECT_FLOAT_EQ(lamp->power, 10);
}

TEST_F(AnimatorTest, TransitionsWaitForConditionsAndCrossFade) {
    Make(R"(
parameters: {Step: 0, Hold: true}
states:
  Low:
    curves: {.: {power: 0}}
    hooks: {NoteHook: {text: low}}
    transitions: [{to: High, when: [Step >= 2, not Hold], blend: 0.5}]
  High:
    length: 1
    curves: {.: {power: 10}}
    hooks: {NoteHook: {text: high}}
    next: Low
)");
    animator->SetInteger("Step", 2);
    Step(2);
    EXPECT_EQ(lamp->power, 0);
    animator->SetBool("Hold", false);
    // The first frame starts the fade and the next two cover 0.25 s of its 0.5 s. Low remains the
    // current state until the fade is over.
    Step(3);
    EXPECT_FLOAT_EQ(lamp->power, 5);
    EXPECT_TRUE(animator->CurrentState().IsName("Low"));
    // A fade under way is not called off when its condition fails. Hold must be true again later,
    // or Low would leave once more after High returns to it.
    animator->SetBool("Hold", true);
    Step(2);
    EXPECT_TRUE(animator->CurrentState().IsName("High"));
    // High's time has run since the fade began, so it stands at 0.5 s and needs only four more
    // frames to reach its length and go to next.
    Step(4);
    EXPECT_TRUE(animator->CurrentState().IsName("Low"));
    EXPECT_THAT(lamp->notes, ElementsAre("+low", "-low", "+high", "-high", "+low"));
}

TEST_F(AnimatorTest, ALoopLeavesOnAConditionOnlyAtItsExitTime) {
    Make(R"(
parameters: {Go: false}
states:
  Round: {length: 1, loop: true, transitions: [{to: Out, when: Go, exitTime: 0.5}]}
  Out: {}
)");
    // Go is set at 0.75 s, after the exit time of the first pass. The loop therefore waits for 0.5
    // of the second pass: at 1.375 s it is still in Round, at 1.5 s it leaves.
    Step(6);
    animator->SetBool("Go", true);
    Step(5);
    EXPECT_TRUE(animator->CurrentState().IsName("Round"));
    Step();
    EXPECT_TRUE(animator->CurrentState().IsName("Out"));
}

TEST_F(AnimatorTest, LayersAndPrivateClipsOverrideOnlyWhatTheyDrive) {
    Make(R"(
blend: 0.5
states: {Base: {curves: {.: {power: 2, extra.Flicker: 2}}}}
layers: [{weight: 0.5, states: {Off: {}, On: {curves: {.: {power: 4}}}}}]
)");
    animator->Play("On", 1);
    // The base is layer 0, so the listed layer is 1. At weight 0.5 it moves power halfway from 2
    // to 4, and flicker keeps 2 because On does not drive it.
    Step();
    EXPECT_EQ(lamp->power, 3);
    EXPECT_EQ(lamp->flicker, 2);

    const ClipGraph first = animator->PlayClip(Clip("curves: {.: {extra.Flicker: 10}}"));
    // The clip fades in over 0.5 s, so two frames bring flicker halfway from 2 to 10.
    Step(2);
    EXPECT_FLOAT_EQ(lamp->flicker, 6);
    Step(2);
    animator->StopClip(first);
    const ClipGraph second = animator->PlayClip(Clip("curves: {.: {extra.Flicker: 10}}"));
    for (int frame = 0; frame < 10; ++frame) {
        Step();
        EXPECT_FLOAT_EQ(lamp->flicker, 10) << "the state machine shows between two clips";
    }
    EXPECT_EQ(lamp->power, 3);
    animator->StopClip(second);
    Step(4);
    EXPECT_EQ(lamp->flicker, 2);
}

TEST_F(AnimatorTest, ALongFrameLosesNoEvent) {
    Make("states: {Tick: {loop: true, length: 0.1, events: {0: Note(a), 0.05: [Note(b), Note(c)]}}}");
    host.frameTime = 0.22f;
    // One frame of 0.22 s covers two passes of 0.1 s and the start of a third. Events fall at 0,
    // 0.05, 0.1, 0.15 and 0.2 s, which gives a, bc, a, bc, a.
    Step();
    EXPECT_THAT(lamp->notes, ElementsAre("a", "b", "c", "a", "b", "c", "a"));
}

TEST_F(AnimatorTest, OnlyAnUnscaledAnimatorRunsAtTimeScaleZero) {
    Make("states: {Idle: {}}");
    Time::SetTimeScale(0);
    Step(2);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0);
    animator->SetUnscaledTime(true);
    Step(2);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, DeactivationResetsTheMachineUnlessItIsKept) {
    Make("parameters: {Count: 3}\nstates: {First: {}, Second: {}}");
    for (const bool keep : {false, true}) {
        animator->SetKeepStateOnDisable(keep);
        animator->Play("Second");
        // The hash serves as a number that differs from the file's 3 and must come back unchanged
        // when the state is kept.
        animator->SetInteger("Count", StateHash("Second"));
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_TRUE(animator->CurrentState().IsName(keep ? "Second" : "First"));
        EXPECT_EQ(animator->GetInteger("Count"), keep ? StateHash("Second") : 3);
    }
}

TEST_F(AnimatorTest, FaultsInContentAreNamedWithTheirLine) {
    const std::pair<const char*, const char*> cases[]{
        {"states: {A: {next: B}}", "no state \"B\""},
        {"states: {A: {transitions: [{to: A, when: Go}]}}", "unknown parameter"},
        {"states: {A: {curves: {.: {power: {1: 0, 0.5: 1}}}}}", "must rise"},
        {"states: {A: {curves: {.: {power: {1 Wobbly: 0}}}}}", "Wobbly"},
        {"states: {A: {hooks: {Nothing: ~}}}", "unknown type"},
        {"states: {A: {curves: {Leg: {scale: 1}}}}", "does not exist"},
        {"states: {A: {curves: {.: {power: [1, 2]}}}}", "fewer elements"},
    };
    for (const auto& [controller, message] : cases) {
        Make(controller);
        // Contains allows further messages beside the expected one, and each pass spawns a new
        // object from the replaced file.
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::AllOf(HasSubstr("Machine.yaml:2"), HasSubstr(message))));
    }
}

}  // namespace
