/*
 * Implements the scalar, vector and rotation helpers on top of glm. Vectors too short to have a
 * direction become zero in `Normalized`, and the rotation builders test for that or give the
 * identity. Matrix columns are the rotated axes: right, up, forward.
 */
#include "engine/base/math.h"

namespace Engine {

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value rounds up to `length` itself, as -1e-9 does with 360; that, and the
    // NaN of a zero length, become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + std::copysign(1.0f, target - current) * maxDelta;
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    if (glm::distance(current, target) <= maxDistance) return target;
    return current + Normalized(target - current) * maxDistance;
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vector3{};
}

float Angle(Vector3 a, Vector3 b) {
    // Unlike an arc cosine, this needs no unit vectors and stays accurate for small angles.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * Rad2Deg;
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = glm::conjugate(a) * b;
    // A quaternion and its negative are one rotation; the absolute value of w picks the shorter
    // turn, 0-180.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * Rad2Deg;
}

Quaternion Euler(Vector3 angles) {
    const Vector3 radians = angles * Deg2Rad;
    return glm::angleAxis(radians.y, UpAxis) * glm::angleAxis(radians.x, RightAxis) *
           glm::angleAxis(radians.z, ForwardAxis);
}

Vector3 EulerAngles(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the forward axis: near 0, its x and z no longer give a yaw.
    const double level = std::hypot(m[2].x, m[2].z);
    glm::dvec3 angles{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-5) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, yaw and roll are the same turn.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    const auto wrap = [](double radians) {
        const auto degrees = static_cast<float>(glm::degrees(radians));
        // Rounding must not make 359.9999 of no turn at all.
        return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    axis = Normalized(axis);
    return axis == Vector3{} ? IdentityRotation : glm::angleAxis(angle * Deg2Rad, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    const Vector3 right = Normalized(glm::cross(up, forward));
    // There is no right axis when `up` and `forward` are parallel or either is zero.
    if (right == Vector3{}) return FromToRotation(ForwardAxis, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // Opposite directions have a cross product near zero, so the half turn takes an axis
    // perpendicular to `from`, built from a world axis not close to it.
    if (cosine < -0.999999f) return AngleAxis(180, glm::cross(from, std::abs(from.x) < 0.9f ? RightAxis : UpAxis));
    // Halves the angle without trigonometry: at 90 degrees, (1, axis) normalises to w = 0.707, the
    // cosine of 45.
    return glm::normalize(Quaternion(1 + cosine, glm::cross(from, to)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

}  // namespace Engine
