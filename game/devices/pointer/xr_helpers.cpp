/*
 * Computes hit positions, gaze angles, easing and matrices for pointer code, and picks the
 * viewport centre by headset mode.
 */
#include "game/devices/pointer/xr_helpers.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/xr/xr_loader.h"
#include "game/devices/xr/xr_manager.h"

namespace Corvalen::EngineLibrary::XR {

using namespace Engine;

Vector3 XRMathHelpers::GetIntersectionPosition(const Ref<Camera>& camera, const RaycastResult& raycastResult) {
    if (!camera) return {};
    const Transform& eye = *camera->GetTransform();
    // The distance is counted from the near clip plane, not from the eye.
    return eye.Position() + eye.Forward() * (camera->NearClipPlane() + raycastResult.distance);
}

Vector2 XRMathHelpers::NormalizedCartesianToSpherical(Vector3 direction) {
    direction = Normalized(direction);
    // A tiny x instead of zero avoids 0/0 straight up, which would give NaN; the direction (0, 0,
    // 1) still gives an azimuth of pi/2.
    if (direction.x == 0) direction.x = std::numeric_limits<float>::denorm_min();
    return {std::atan(direction.z / direction.x) + (direction.x < 0 ? Pi : 0),
            std::asin(std::clamp(direction.y, -1.0f, 1.0f))};
}

float XRMathHelpers::EaseOutCubic(float min, float max, float value) {
    if (min > max) return value;
    // From 0 to 10 at 0.5, t is -0.5 and its cube -0.125, so the result is 10 * 0.875 = 8.75.
    const float t = Clamp01(value) - 1;
    return min + (max - min) * (t * t * t + 1);
}

Matrix4 XRMathHelpers::ConvertFloatArrayToMatrix(std::span<const float> floatArray) {
    if (floatArray.size() != 16) throw std::invalid_argument("floatArray must not be null and have a length of 16.");
    return glm::make_mat4(floatArray.data());
}

Vector2 XRVRHelpers::GetViewportCenter() {
    return (XRManager::Instance().IsVRMode() ? XRSettings::EyeTextureSize() : Screen::Size()) / 2.0f;
}

}  // namespace Corvalen::EngineLibrary::XR
