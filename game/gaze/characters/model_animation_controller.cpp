/*
 * Puts a character into its start pose with the springs held still, then hands the bones over to
 * them gradually. `Awake` sets the spring ratio to 0 before `Start` plays the pose, and
 * `StartAnimation` raises it after a short wait. Apart from that, an event can raise a flag in the
 * animator and wait for the character to reach an idle state.
 */
#include "game/gaze/characters/model_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/animation/spring_bones.h"
#include "engine/assets/fields.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

namespace {

std::string_view StateName(ModelAnimationController::StartAnimationState pose) {
    using enum ModelAnimationController::StartAnimationState;
    switch (pose) {
        // Has no state to play; callers must check for the empty name or the pose itself.
        case Default: break;
        case Stand: return "Stand_loop";
        case Sit: return "Sit_loop";
        case SitBlanket: return "SitBlanket_loop";
        case Squat: return "Squat_loop";
        case DogRun: return "DogRun_loop";
    }
    return {};
}

}  // namespace

void ModelAnimationController::Describe(Fields& fields) {
    BaseModelController::Describe(fields);
    fields("startState", startState);
    fields("springBones", springBones);
}

void ModelAnimationController::Awake() {
    if (!springBones) return;
    // With all bones listed as animated and a ratio of 0, the jump into the start pose cannot set
    // the springs swinging.
    springBones->SetAnimatedBones(springBones->BoneNames());
    springBones->SetDynamicRatio(0);
}

void ModelAnimationController::Start() {
    if (!animator) return;
    // Otherwise a character that is switched off and on again would begin at the animator's
    // default state.
    animator->SetKeepStateOnDisable(true);
    if (startState != StartAnimationState::Default) StartCoroutine(StartAnimation(std::string(StateName(startState))));
}

Routine ModelAnimationController::StartAnimation(std::string stateName) {
    ChangeAnimation(stateName, 0);
    co_await WaitForSeconds(SpringBoneBlendStartWaitTime);
    if (!springBones) co_return;
    // With the wait before it, the handover ends about 1.3 seconds after the pose begins.
    co_await Ramp(SpringBoneBlendTime, [this](float t) { springBones->SetDynamicRatio(t); });
    springBones->SetAnimatedBones({});
}

// `ActionWaitCoroutine` leaves the flag set on every path past its animator check, so this has to
// be called when the event is over.
void ModelAnimationController::DisableEventFlag() {
    if (animator) animator->SetBool(IsEventParameterName, false);
}

Routine ModelAnimationController::ActionWaitCoroutine() {
    if (!animator) co_return;
    animator->SetBool(IsEventParameterName, true);
    if (Visit::Value(Visit::Keys::IsFinishedInteractiveTutorial) == 0) co_return;

    const int secondState = SecondStateHash();
    // With neither a start pose nor a second state there is no idle state to recognise, and the
    // wait below would not end.
    if (startState == StartAnimationState::Default && secondState == 0) co_return;
    co_await WaitUntil([&] {
        // A character that is switched off does not move, and would never get there.
        if (!animator || !animator->IsActiveAndEnabled()) return true;
        const AnimatorStateInfo state = animator->CurrentState(0);
        // Either idle state will do. The second one's hash was read before the wait, so one
        // registered later is not noticed.
        return state.IsName(StateName(startState)) || state.shortNameHash == secondState;
    });
}

}  // namespace Corvalen::ModelController
