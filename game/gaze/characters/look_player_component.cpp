/*
 * Steers both eye bones towards the player's camera once per frame. `ChooseAngles` sets where each
 * eye is heading, `EaseEye` moves the stored angles a step closer, and `Turn` writes them to the
 * bones. The stored angles carry the motion from frame to frame, so it stays smooth even if
 * something else poses the bones in between.
 */
#include "game/gaze/characters/look_player_component.h"

#include "engine/assets/fields.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

namespace {

/// The pitch by which the eye bones rest off their axis.
constexpr float RestPitch = 9;

/// Turns `eased` the short way round, as the bones' own angles wrap at 360.
void EaseEye(Vector2& eased, Vector2 next) {
    // From 350 to 10 the gap is 20, not -340, and one step covers a tenth of it, giving 352.
    const Vector2 gap{DeltaAngle(eased.x, next.x), DeltaAngle(eased.y, next.y)};
    eased += gap * (1 - LookPlayerComponent::MoveInterpolation);
}

void Turn(Transform& eye, Vector2 angles) {
    eye.SetLocalEulerAngles({angles, eye.LocalEulerAngles().z});
}

}  // namespace

void LookPlayerComponent::Describe(Fields& fields) {
    fields("leftEye", leftEye);
    fields("rightEye", rightEye);
    fields("eyeTransform", eyeTransform);
    fields("isLook", isLook);
}

void LookPlayerComponent::Start() {
    eyeMoveLeftRate = nextEyeMoveLeftRate = leftEye->LocalEulerAngles();
    eyeMoveRightRate = nextEyeMoveRightRate = rightEye->LocalEulerAngles();
}

void LookPlayerComponent::LateUpdate() {
    // During a pause the headings stay as they are, while the easing towards them goes on.
    if (!Visit::IsPaused()) ChooseAngles();
    EaseEye(eyeMoveLeftRate, nextEyeMoveLeftRate);
    EaseEye(eyeMoveRightRate, nextEyeMoveRightRate);
    if (!isFirstLook) return;
    Turn(*leftEye, eyeMoveLeftRate);
    Turn(*rightEye, eyeMoveRightRate);
}

void LookPlayerComponent::ChooseAngles() {
    // When not looking, the eyes head for whatever angles the bones hold now, so they ease into
    // that pose instead of snapping to it.
    if (!isLook) {
        nextEyeMoveLeftRate = leftEye->LocalEulerAngles();
        nextEyeMoveRightRate = rightEye->LocalEulerAngles();
        return;
    }
    const auto player = Visit::ThePlayer();
    if (!player || !player->MainCameraRoot()) return;

    const Vector3 toPlayer = Normalized(player->MainCameraRoot()->Position() - eyeTransform->Position());
    // The dot products lie between -1 and 1, so the pitch stays within 4 to 14 and the yaw within
    // -8 to 8. A player 30 degrees above eye level, with no sideways offset, gives 9 + 0.5 * 5 =
    // 11.5: (-11.5, 0) for the left eye and (11.5, 180) for the right.
    const float pitch = RestPitch + glm::dot(toPlayer, eyeTransform->Up()) * UpDownMaxRate;
    const float yaw = glm::dot(toPlayer, eyeTransform->Right()) * LeftRightMaxRate;
    nextEyeMoveLeftRate = {-pitch, yaw};
    nextEyeMoveRightRate = {pitch, 180 + yaw};
    isFirstLook = true;
}

}  // namespace Corvalen::ModelController
