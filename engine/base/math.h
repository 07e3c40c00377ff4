#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

/// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees unless a name says otherwise.
/// The vector types are glm's, so `Vector3 v;` is uninitialised and `Vector3 v{};` is zero.
namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;

inline constexpr Vector3 RightAxis{1, 0, 0};
inline constexpr Vector3 UpAxis{0, 1, 0};
inline constexpr Vector3 ForwardAxis{0, 0, 1};
inline constexpr Quaternion IdentityRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0-1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, clamped to 0-1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Wraps `value` into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);

/// The unit vector, or zero for a vector too short to have a direction.
Vector3 Normalized(Vector3 vector);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vector3 a, Vector3 b);
float Angle(Quaternion a, Quaternion b);

/// Turns about z, then x, then y. Positive x (pitch) looks down, positive y (yaw) to the right.
Quaternion Euler(Vector3 angles);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}
/// Each angle is in [0, 360), and the pitch in 0-90 or 270-360.
Vector3 EulerAngles(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// The rotation whose z axis is `forward`; the identity for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = UpAxis);
Quaternion FromToRotation(Vector3 from, Vector3 to);
/// Along the shorter arc; `t` is clamped to 0-1.
Quaternion Slerp(Quaternion from, Quaternion to, float t);

/// Scales, then rotates, then translates.
Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

struct Ray {
    Vector3 origin{};
    Vector3 direction{};  ///< A unit vector.

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// (x, y) is the lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
