/*
 * Moves the object toward a point in front of the player's main camera root, with a jump while it
 * sticks and by a fraction of the gap per frame otherwise. Both ways ask GetTargetPosition first,
 * because it leaves the height in targetPosY that GetTargetRotation then reads. Nothing moves
 * while following is off or there is no player.
 */
#include "game/gaze/follow_camera.h"

#include "engine/assets/fields.h"
#include "game/core/parameters/platform_parameter.h"
#include "game/gaze/visit.h"

namespace Corvalen {

using namespace Engine;

namespace {

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    // A gap within the step returns the target itself, so a zero angle is never divided by. At 30
    // degrees apart and a step of 0.75, Slerp gets 0.025.
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace

void FollowCamera::Describe(Fields& fields) {
    fields("isStartFollow", isStartFollow);
    fields("isStick", isStick);
    fields("isOnceStick", isOnceStick);
    fields("noneFollowMoveY", noneFollowMoveY);
    fields("limitRotationXZ", limitRotationXZ);
    fields("zDistance", zDistance);
    fields("keepDistance", keepDistance);
    fields("minPosY", minPosY);
    fields("followResolution", followResolution);
    fields("followRotateStep", followRotateStep);
}

void FollowCamera::Start() {
    enableFollow = isStartFollow;
    defaultZDistance = zDistance;
}

void FollowCamera::Update() {
    if (!enableFollow || !Visit::ThePlayer()) return;
    if (isStick) {
        ResetPosition();
        // Clears only isStick, so setting that again gives another one-frame jump.
        if (isOnceStick) isStick = false;
        return;
    }
    Transform& transform = *GetTransform();
    transform.SetPosition(transform.Position() + (GetTargetPosition() - transform.Position()) / followResolution);
    transform.SetRotation(RotateTowards(transform.Rotation(), GetTargetRotation(), followRotateStep));
}

void FollowCamera::ResetPosition() {
    GetTransform()->SetPosition(GetTargetPosition());
    GetTransform()->SetRotation(GetTargetRotation());
}

Vector3 FollowCamera::GetTargetPosition() {
    const Transform& head = *Visit::ThePlayer()->MainCameraRoot();
    const auto field = Visit::TheField();
    const float floor = field && field->PlayerRootTransform() ? field->PlayerRootTransform()->Position().y : 0;
    const float distance = zDistance * Parameter::PlatformParameter::GetVRScale();

    Vector3 origin = head.Position();
    Vector3 forward = head.Forward();
    if (noneFollowMoveY) {
        origin.y = GetTransform()->Position().y;
        // Flattened before it is normalized, so the full distance is kept along the horizontal.
        forward.y = 0;
    }
    Vector3 target = origin + Normalized(forward) * distance;
    targetPosY = target.y;

    // With the head 1 m above the floor, pitched 60 degrees down without yaw, and a distance of 1,
    // the target is about 0.13 m up and only 0.5 m ahead. Dropping x removes that pitch and puts
    // it 1 m ahead again.
    if (keepDistance && target.y <= floor + minPosY) {
        Quaternion level = head.Rotation();
        level.x = 0;
        target = origin + glm::normalize(level) * ForwardAxis * distance;
    }
    if (Visit::IsHeadsetView()) target.y = std::max(target.y, floor + minPosY);
    return target;
}

Quaternion FollowCamera::GetTargetRotation() const {
    Quaternion rotation = Visit::ThePlayer()->MainCameraRoot()->Rotation();
    if (limitRotationXZ && minPosY >= targetPosY) rotation.x = rotation.z = 0;
    return glm::normalize(rotation);
}

}  // namespace Corvalen
