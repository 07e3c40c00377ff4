#pragma once

#include <span>

#include "engine/ui/events/event_data.h"

namespace Corvalen::EngineLibrary::XR {

struct XRMathHelpers {
    /// The point of a hit that is known only by its distance; zero without a camera.
    static Engine::Vector3 GetIntersectionPosition(const Engine::Ref<Engine::Camera>& camera,
                                                   const Engine::RaycastResult& raycastResult);
    /// Azimuth and elevation, in radians.
    static Engine::Vector2 NormalizedCartesianToSpherical(Engine::Vector3 direction);
    static float EaseOutCubic(float min, float max, float value);
    /// Column by column. Throws unless there are sixteen.
    static Engine::Matrix4 ConvertFloatArrayToMatrix(std::span<const float> floatArray);
};

struct XRVRHelpers {
    /// In pixels of the screen, or of the eye texture in the headset view.
    static Engine::Vector2 GetViewportCenter();
};

}  // namespace Corvalen::EngineLibrary::XR
