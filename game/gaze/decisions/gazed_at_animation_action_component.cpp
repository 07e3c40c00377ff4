/*
 * Moves an integer parameter of several animators one step up when the gaze arrives and one step
 * down when it leaves, treating the target and its front colliders as one area. OnGazedAtAction
 * reports the target itself, while Update polls the reticle's raycast for the front colliders. The
 * two share isGazed and isOtherColliderOn, which keep a move inside the area from counting as a
 * new step. Initialize must run first, because it finds the animators and reads their starting
 * values.
 */
#include "game/gaze/decisions/gazed_at_animation_action_component.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "game/gaze/characters/base_model_controller.h"
#include "game/gaze/reticle_pointer.h"
#include "game/gaze/targets/gazed_at_base_action.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void GazedAtAnimationActionComponent::AnimationChange::Describe(Fields& fields) {
    fields("targetAnimator", targetAnimator);
    fields("inAnimationStateName", inAnimationStateName);
    fields("outAnimationStateName", outAnimationStateName);
    fields("stateParameter", stateParameter);
    fields("modelController", modelController);
}

void GazedAtAnimationActionComponent::AnimationChange::Initialize() {
    if (!targetAnimator && modelController) targetAnimator = modelController->GetAnimator();
    // Steps count from the value that the animator holds now. From 2, a gaze raises the parameter
    // to 3 and its end brings it back to 2.
    currentProgress = targetAnimator->GetInteger(stateParameter);
}

bool GazedAtAnimationActionComponent::AnimationChange::IsPlaying() const {
    return targetAnimator->CurrentState(0).normalizedTime > 0;
}

void GazedAtAnimationActionComponent::AnimationChange::SetProgress(int progress) {
    currentProgress = progress;
    targetAnimator->SetInteger(stateParameter, progress);
}

void GazedAtAnimationActionComponent::AnimationChange::Play(const std::string& stateName) const {
    // With a model controller set, the change goes through it even if targetAnimator was authored
    // as well.
    if (modelController)
        modelController->ChangeAnimation(stateName, 0);
    else
        targetAnimator->Play(stateName, 0);
}

void GazedAtAnimationActionComponent::Describe(Fields& fields) {
    fields("targetAnimationList", targetAnimationList);
    fields("isFirstOutAnimation", isFirstOutAnimation);
    fields("frontColliderList", frontColliderList);
}

void GazedAtAnimationActionComponent::Initialize(Ref<GameObject> target) {
    for (AnimationChange& change : targetAnimationList) change.Initialize();
    isInitialized = true;
    target->GetComponent<GazedAtBaseAction>()->SetReserveType(GazedAtBaseAction::ReservePauseType::Changed);
}

// Say the parameter is 1 while the target is gazed. If the gaze slides onto a front collider, the
// call with false only sets isOtherColliderOn and the parameter stays 1. Coming back with true
// clears the flag, again without a step. If the gaze leaves both instead, FollowFrontColliders
// finds the flag set with no collider hit and steps down to 0.
void GazedAtAnimationActionComponent::OnGazedAtAction(bool gazed) {
    if (Visit::IsViewMode() || gazed == isGazed) return;
    isGazed = gazed;
    // Between the target and a front collider the step stays as it is.
    if (gazed ? isOtherColliderOn : IsGazeOnFrontCollider())
        isOtherColliderOn = !gazed;
    else
        Step(gazed);
}

void GazedAtAnimationActionComponent::Update() {
    // The order of the tests matters. FollowFrontColliders does its work as a side effect and
    // stands before isDoneOverrideAnimation, so the colliders are still followed after the out
    // animations have been started.
    if (!isFirstOutAnimation || !isInitialized || !FollowFrontColliders() || isDoneOverrideAnimation) return;
    for (const AnimationChange& change : targetAnimationList) StartCoroutine(PlayOutAnimationCoroutine(change));
    isDoneOverrideAnimation = true;
    isGazed = false;
}

bool GazedAtAnimationActionComponent::FollowFrontColliders() {
    const auto player = Visit::ThePlayer();
    // True here means only that no decision holds the step. Nothing is followed during a pause,
    // yet Update may still start the out animations.
    if (Visit::IsPaused() || Visit::IsViewMode() || !player || !player->GetReticlePointer()) return true;

    const bool isOn = IsGazeOnFrontCollider();
    const bool isDeciding = player->GetReticlePointer()->IsPlayingReticleCloseAnimation() ||
                            player->ActionState() == Visit::ActionState::Decision;
    // The flags are left alone, so the difference is still there when the decision ends, and the
    // step down is made then.
    if (!isOn && isDeciding) return false;
    if (isOn != isOtherColliderOn) {
        isOtherColliderOn = isGazed = isOn;
        Step(isOn);
    }
    return true;
}

bool GazedAtAnimationActionComponent::IsGazeOnFrontCollider() const {
    // An invalid hit counts as no collider, and empty entries in the list are skipped.
    const RaycastResult hit = Visit::ThePlayer()->GetReticlePointer()->CurrentRaycastResult();
    return hit.IsValid() && std::ranges::any_of(frontColliderList, [&](const Ref<Collider>& collider) {
               return collider && collider->GetGameObject() == hit.gameObject;
           });
}

void GazedAtAnimationActionComponent::Step(bool isForward) {
    // Steps are relative and have no limits, so each step forward must be matched by one back, or
    // the parameter drifts.
    for (AnimationChange& change : targetAnimationList) isForward ? change.NextState() : change.BackState();
}

// The change is taken by value, so the coroutine keeps its own copy while it waits and does not
// depend on the list's element.
Routine GazedAtAnimationActionComponent::PlayOutAnimationCoroutine(AnimationChange change) {
    co_await WaitUntil([&] { return change.IsPlaying(); });
    change.PlayOutAnimation();
}

}  // namespace Corvalen::ModelController
