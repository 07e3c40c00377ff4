/*
 * Places the object and starts its waiting animations once, at the start. If the object is
 * inactive after its condition has been set up, both steps are left out.
 */
#include "game/gaze/props/squirrel_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/gaze/targets/active_object_condition.h"

namespace Corvalen::ModelController {

using namespace Engine;

void SquirrelController::Describe(Fields& fields) {
    fields("targetPosition", targetPosition);
    fields("targetRotation", targetRotation);
    fields("moveAnimator", moveAnimator);
    fields("motionAnimator", motionAnimator);
}

void SquirrelController::Start() {
    // Comes first because it can change the active flag tested next.
    if (const auto condition = GetComponent<ActiveObjectCondition>()) condition->Setup();
    if (!GetGameObject()->ActiveSelf()) return;
    PlayWaitAnimation();
    SetTransform();
}

void SquirrelController::PlayWaitAnimation() {
    // The two animators are independent, and either may be unassigned.
    if (moveAnimator) moveAnimator->Play(MoveWaitAnimName);
    if (motionAnimator) motionAnimator->Play(MotionWaitAnimName);
}

void SquirrelController::SetTransform() {
    GetTransform()->SetPosition(targetPosition);
    GetTransform()->SetLocalEulerAngles(targetRotation);
}

}  // namespace Corvalen::ModelController
