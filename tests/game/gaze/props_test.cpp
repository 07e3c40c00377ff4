/*
 * Builds each prop from a few lines of scene text, drives it through its component or the player,
 * and reads the light, sound, animator or transform it controls. Props that work alone are spawned
 * by themselves; those that depend on the ambient sound, the player or the scene's start are
 * placed with Enter.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_ambient_controller.h"
#include "game/gaze/props/bonfire_controller.h"
#include "game/gaze/props/change_active_object_by_time_zone.h"
#include "game/playing/player/player_model_controller.h"
#include "tests/game/gaze/gaze_test.h"

namespace {

using namespace Engine;
using namespace Corvalen::ModelController;
using Corvalen::Field::SkyboxType;

using Props = GazeTest;

TEST_F(Props, BonfireFlickersAndBurstsInItsOwnTimeOrWhenForced) {
    const auto fire = Spawn(R"(
components:
  Light: {type: Point, intensity: 2}
  ParticleSystem: {playOnAwake: false, loop: false}
  AudioSource: {clip: amb_fire_burst, playOnAwake: false}
  BonfireController: {burstEffect: ., burstAudioSource: ., bonfireLight: .})");
    const auto light = fire->GetComponent<Light>();
    const auto isCracking = [&] { return fire->GetComponent<AudioSource>()->IsPlaying(); };
    StepSeconds(1);
    EXPECT_NE(light->Intensity(), 2);
    EXPECT_NEAR(light->Intensity(), 2, 0.05f);
    // Intensity and cookie size must share one noise value n: 2 + 0.05n and 10 + 0.3n. With n =
    // 0.5 they are 2.025 and 10.15, and both sides of this check give 0.5.
    EXPECT_NEAR((light->CookieSize() - 10) / 0.3f, (light->Intensity() - 2) / 0.05f, 0.001f);

    fire->GetComponent<BonfireController>()->ForceBurst();
    Step();
    EXPECT_TRUE(isCracking());
    // Lets the forced sound end, since the next check needs silence from its first frame.
    StepSeconds(5);
    EXPECT_FALSE(StepUntil(isCracking, 9.9f));
    // Counted from the forced burst, silence lasts to about 5 + 9.9 = 14.9 seconds and the next
    // burst comes by about 25.1.
    EXPECT_TRUE(StepUntil(isCracking, 10.2f));
}

TEST_F(Props, RadioAndItsListenersFollowTheAmbientSound) {
    Enter(R"(
children:
  - name: Radio
    components:
      AudioAmbientControlUnit: {audioSourceName: amb_simmer, typeBit: Noon, dontAutoPlay: true, isLoop: true}
      RadioAudioController: {targetAudioSourceName: amb_simmer, cameraModePlayerStateName: Sit_loop}
      Animator: {controller: {type: AnimatorController, parameters: {Mood: 0}, states: {Idle: {}}}}
      ChangeAnimatorParameterByAmbient:
        ambientUnit: .
        targetAnimator: .
        animatorKeyName: Mood
        startCheckParameterValue: 1
        actionAmbientParameterList:
          - {actionState: Play, setParameterValue: 2}
          - {actionState: Stop, setParameterValue: 3, withInActiveObject: [Notes]}
    children: [name: Notes])");
    auto& ambient = TheScene()->GetAudioAmbientController();
    const auto animator = Find<Animator>("Radio");
    ambient.PlayAmbient("amb_simmer", 0);
    Step(5);
    // The sound already plays, but Mood is 0 and the watch starts at startCheckParameterValue,
    // which is 1. Setting 1 below is enough to get 2 on the next step.
    EXPECT_EQ(animator->GetInteger("Mood"), 0) << "the watch has not begun";
    animator->SetInteger("Mood", 1);
    Step();
    EXPECT_EQ(animator->GetInteger("Mood"), 2);

    const auto source = ambient.GetAmbientParameter("amb_simmer")->audioSource;
    // Sitting makes the radio flat, with a blend of 0, and another pose places it in space again.
    for (const auto& [pose, blend] : {std::pair("Sit_loop", 0), {"Stand_loop", 1}}) {
        ThePlayer()->GetPlayerModelController()->ChangeAnimation(pose);
        Step();
        EXPECT_EQ(source->SpatialBlend(), blend) << pose;
    }

    ambient.StopAmbient("amb_simmer", 0);
    Step(2);
    // Mood was 2 and not 1 when the sound stopped, so the start value is needed to begin the watch
    // and not to keep it going.
    EXPECT_EQ(animator->GetInteger("Mood"), 3);
    EXPECT_FALSE(Find("Notes")->ActiveSelf());
}

TEST_F(Props, TimeOfDayWithoutAnEntryHidesEverything) {
    const auto switcher = Spawn(R"(
components:
  ChangeActiveObjectByTimeZone: {targetObjectList: [Cap, Scarf], activationPropertyList: [{timeZone: Evening, activeObjectList: [Scarf]}]}
children: [name: Cap, name: Scarf])")
                              ->GetComponent<ChangeActiveObjectByTimeZone>();
    // Evening comes first because it shows Scarf. Night has no entry and must hide it again, which
    // the opposite order would not prove.
    for (const SkyboxType sky : {SkyboxType::Evening, SkyboxType::Night}) {
        switcher->ChangeActiveObject(sky);
        EXPECT_FALSE(Find("Cap")->ActiveSelf());
        EXPECT_EQ(Find("Scarf")->ActiveSelf(), sky == SkyboxType::Evening);
    }
}

TEST_F(Props, SquirrelTakesItsPlaceUnlessHidden) {
    Enter(R"(
children:
  - {name: Seen, components: {SquirrelController: {targetPosition: [1, 2, 3]}}}
  - {name: Hidden, components: {SquirrelController: {targetPosition: [1, 2, 3]}, ActiveObjectCondition: }})");
    EXPECT_EQ(Find("Seen")->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(Find("Hidden")->GetTransform()->Position(), Vector3(0));
    EXPECT_FALSE(Find("Hidden")->ActiveSelf());
}

TEST_F(Props, BillboardAndBalloonTurnAboutTheVerticalOnly) {
    Enter(R"(
children:
  - {name: Board, position: [3, 5, 0], components: {Billboard: }}
  - {name: Woof, template: Prefabs/Gaze/MiniTalk, position: [3, 5, 0], with: {text: UI9005}})");
    Find("Woof")->SetActive(true);
    // Both objects hang at height 5, yet their forward directions are level. They also point
    // opposite ways, the board along -x and the balloon along +x.
    EXPECT_THAT(Find("Board")->GetTransform()->Forward(), IsNear(-RightAxis, 0.001f));
    EXPECT_THAT(Find("Woof")->GetTransform()->Forward(), IsNear(RightAxis, 0.03f));
    EXPECT_EQ(Find("Woof")->GetComponentInChildren<Text>()->GetText(), "The view is centred.");
}

}  // namespace
