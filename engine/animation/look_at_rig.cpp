/*
 * Turns body, head and eyes towards a point by sharing out a limited turn. `Calibrate` stores the
 * facing directions in the space of the bones, so that `Apply` can find where they point once a
 * pose has moved them. `Apply` goes from body to head to eyes, and each step measures what the
 * earlier ones left over.
 */
#include "engine/animation/look_at_rig.h"

#include "engine/assets/fields.h"

namespace Engine {
namespace {

// Cuts the turn short at `maxAngle`: for a direction 120 degrees away and a limit of 90, it goes
// 0.75 of the way.
Vector3 Limit(Vector3 from, Vector3 to, float maxAngle) {
    const float angle = Angle(from, to);
    return angle <= maxAngle ? to : Slerp(IdentityRotation, FromToRotation(from, to), maxAngle / angle) * from;
}

/// A share of the way from one direction to another, by yaw and pitch about `frame`, so that a head never rolls.
Quaternion Turn(Quaternion frame, Vector3 from, Vector3 to, float share) {
    const auto pitchAndYaw = [&](Vector3 direction) {
        const Vector3 local = glm::conjugate(frame) * direction;
        return Vector2(std::atan2(-local.y, std::hypot(local.x, local.z)), std::atan2(local.x, local.z)) * Rad2Deg;
    };
    const Vector2 start = pitchAndYaw(from);
    const Vector2 goal = pitchAndYaw(to);
    // Yaw takes the short way round: from 170 to -170 degrees is a turn of 20, not -340.
    const Vector2 end = start + Vector2(goal.x - start.x, DeltaAngle(start.y, goal.y)) * share;
    return frame * Euler(end.x, end.y, 0) * glm::conjugate(frame * Euler(start.x, start.y, 0));
}

/// Spreads a turn over bones that hang from one another.
void TurnChain(const std::vector<Ref<Transform>>& bones, Quaternion turn) {
    if (bones.empty()) return;
    // A bone carries those below it, so equal parts add up along the chain: 30 degrees over three
    // bones is 10 for each.
    const Quaternion part = Slerp(IdentityRotation, turn, 1.0f / static_cast<float>(bones.size()));
    for (const Ref<Transform>& bone : bones) bone->SetRotation(part * bone->Rotation());
}

}  // namespace

void LookAtRig::Describe(Fields& fields) {
    fields("body", body);
    fields("head", head);
    fields("eyes", eyes);
    fields("maxEyeAngle", maxEyeAngle);
}

std::vector<Ref<Transform>> LookAtRig::Bones() const {
    std::vector<Ref<Transform>> bones;
    for (const auto* group : {&body, &head, &eyes}) bones.insert(bones.end(), group->begin(), group->end());
    return bones;
}

void LookAtRig::Calibrate(const Transform& root) {
    // The last head bone shows best what the whole chain has done; body and eyes stand in when
    // there is no head. Without any bones `face` stays null and `Apply` does nothing.
    face = !head.empty() ? head.back() : !body.empty() ? body.back() : !eyes.empty() ? eyes.front() : nullptr;
    if (face) faceAxis = face->InverseTransformDirection(root.Forward());
    for (const Ref<Transform>& eye : eyes) eyeAxes.push_back(eye->InverseTransformDirection(root.Forward()));
}

void LookAtRig::Apply(const Transform& root, Vector3 target, const LookAtWeights& weights) const {
    if (!face || weights.weight <= 0) return;
    const auto facing = [&] { return face->TransformDirection(faceAxis); };
    const auto share = [&](float part) { return Clamp01(weights.weight) * Clamp01(part); };
    const Vector3 toTarget = Normalized(target - face->Position());
    if (toTarget == Vector3{}) return;

    const Quaternion frame = root.Rotation();
    const float reach = 180 * (1 - Clamp01(weights.clamp));
    const Vector3 goal = Limit(facing(), toTarget, reach);
    TurnChain(body, Turn(frame, facing(), goal, share(weights.body)));
    // `facing()` is measured again after the body has turned. With 40 degrees to go and shares of
    // 0.5, the body takes 20 and the head 10.
    TurnChain(head, Turn(frame, facing(), goal, share(weights.head)));
    for (std::size_t i = 0; i < eyes.size(); ++i) {
        Transform& eye = *eyes[i];
        const Vector3 gaze = eye.TransformDirection(eyeAxes[i]);
        // Each eye aims from its own position, and the tighter of the two limits holds.
        const Vector3 eyeGoal = Limit(gaze, Normalized(target - eye.Position()), std::min(maxEyeAngle, reach));
        eye.SetRotation(Turn(frame, gaze, eyeGoal, share(weights.eyes)) * eye.Rotation());
    }
}

}  // namespace Engine
