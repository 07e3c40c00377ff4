/*
 * Works out where a pointer's ray starts and runs, and which point lies at a given distance along
 * it. GetPointAlongPointer asks GetRayForDistance for the ray that covers the distance, and that
 * picks CalculateRay for a plain mode or CalculateHybridRay for the two-part one. The remaining
 * methods offer the pointer to the input module and answer for its camera, radius and
 * availability.
 */
#include "game/devices/pointer/xr_base_pointer.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "game/devices/pointer/xr_pointer_input_module.h"

namespace Corvalen::EngineLibrary::XR {

using namespace Engine;

namespace {

[[noreturn]] void ThrowInvalidMode(XRBasePointer::RaycastMode mode, std::string_view function) {
    // A value outside the enum has no name, so its number goes into the message instead.
    const std::string name =
        EnumName(mode).empty() ? std::to_string(static_cast<int>(mode)) : std::string(EnumName(mode));
    throw std::invalid_argument(fmt::format("Invalid RaycastMode {} passed into {}.", name, function));
}

}  // namespace

void XRBasePointer::Describe(Fields& fields) {
    fields("raycastMode", raycastMode);
    fields("overridePointerCamera", overridePointerCamera);
}

void XRBasePointer::Start() {
    XRPointerInputModule::OnPointerCreated(this);
}

Vector3 XRBasePointer::MaxPointerEndPoint() const {
    return PointerTransform() ? GetPointAlongPointer(MaxPointerDistance()) : Vector3{};
}

bool XRBasePointer::IsAvailable() const {
    const Ref<Transform> transform = PointerTransform();
    return transform && Enabled() && transform->GetGameObject()->ActiveInHierarchy();
}

RaycastResult XRBasePointer::CurrentRaycastResult() {
    return XRPointerInputModule::CurrentRaycastResult();
}

float XRBasePointer::CurrentPointerRadius() const {
    float enterRadius = 0, exitRadius = 0;
    GetPointerRadius(enterRadius, exitRadius);
    return shouldUseExitRadiusForRaycast ? exitRadius : enterRadius;
}

Ref<Camera> XRBasePointer::PointerCamera() const {
    return overridePointerCamera ? overridePointerCamera : Camera::Main();
}

XRBasePointer::PointerRay XRBasePointer::CalculateRay(const XRBasePointer* pointer, RaycastMode mode) {
    // This check precedes the one on the mode, so an unavailable pointer gives an empty ray of
    // zero length even for a mode that would throw.
    if (!pointer || !pointer->IsAvailable() || !pointer->PointerTransform()) return {};
    const Ray direct{pointer->PointerTransform()->Position(), pointer->PointerTransform()->Forward()};
    const float maxDistance = pointer->MaxPointerDistance();
    if (mode == RaycastMode::Direct) return {direct, 0, maxDistance};
    if (mode != RaycastMode::Camera) ThrowInvalidMode(mode, "CalculateRay");

    const Ref<Camera> camera = pointer->PointerCamera();
    if (!camera) return {{}, 0, maxDistance};
    const Vector3 eye = camera->GetTransform()->Position();
    // The ray runs from the eye through the point that the pointer reaches at the intersection
    // distance, so the two meet there.
    const Vector3 direction = Normalized(direct.GetPoint(pointer->CameraRayIntersectionDistance()) - eye);
    return {{eye + direction * camera->NearClipPlane(), direction}, 0, maxDistance};
}

XRBasePointer::PointerRay XRBasePointer::CalculateHybridRay(const XRBasePointer* pointer, RaycastMode hybridMode) {
    if (hybridMode != RaycastMode::Direct && hybridMode != RaycastMode::Camera)
        ThrowInvalidMode(hybridMode, "CalculateHybridRay");
    if (!pointer) return {};

    PointerRay direct = CalculateRay(pointer, RaycastMode::Direct);
    direct.distance = pointer->CameraRayIntersectionDistance();
    if (hybridMode == RaycastMode::Direct) return direct;

    const Vector3 direction = CalculateRay(pointer, RaycastMode::Camera).ray.direction;
    // The second part starts where the first ends: with an intersection distance of 2.5 and a
    // reach of 20, its origin lies 2.5 along the pointer and its length is 17.5.
    return {{direct.ray.GetPoint(direct.distance), direction},
            direct.distance,
            pointer->MaxPointerDistance() - direct.distance};
}

XRBasePointer::PointerRay XRBasePointer::GetRayForDistance(float distance) const {
    if (raycastMode != RaycastMode::Hybrid) return CalculateRay(this, raycastMode);
    return CalculateHybridRay(this,
                              distance < CameraRayIntersectionDistance() ? RaycastMode::Direct : RaycastMode::Camera);
}

Vector3 XRBasePointer::GetPointAlongPointer(float distance) const {
    const PointerRay pointerRay = GetRayForDistance(distance);
    // The ray may begin part of the way along: for distance 4 and an origin at 2.5, only 1.5
    // remains to go.
    return pointerRay.ray.GetPoint(distance - pointerRay.distanceFromStart);
}

}  // namespace Corvalen::EngineLibrary::XR
