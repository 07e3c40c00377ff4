/*
 * Turns the module's current pointer into raycast results for the event system. Raycast picks the
 * mode, the ray calculated for it is kept in lastRay, and PerformRaycast queries physics with it
 * and appends what it meets to the caller's list. The pointer is looked up anew through
 * XRPointerInputModule on each call, so these raycasters hold no reference to it.
 */
#include "game/devices/pointer/xr_pointer_raycasters.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/devices/pointer/xr_pointer_input_module.h"

namespace Corvalen::EngineLibrary::XR {

using namespace Engine;
using RaycastMode = XRBasePointer::RaycastMode;

void XRBasePointerRaycaster::Raycast(PointerEventData& eventData, Results& resultAppendList) {
    const Ref<XRBasePointer> pointer = XRPointerInputModule::Pointer();
    if (!pointer || !pointer->IsAvailable()) return;
    if (pointer->raycastMode == RaycastMode::Hybrid)
        RaycastHybrid(*pointer, eventData, resultAppendList);
    else
        RaycastDefault(*pointer, eventData, resultAppendList);
}

// Tries the direct ray first and casts from the camera only if that reports no hit, so one call
// does not mix results of both halves. The half is stored before its cast, which leaves the
// deciding one readable afterwards.
void XRBasePointerRaycaster::RaycastHybrid(const XRBasePointer& pointer, PointerEventData& eventData,
                                           Results& resultAppendList) {
    for (const RaycastMode half : {RaycastMode::Direct, RaycastMode::Camera}) {
        currentRaycastModeForHybrid = half;
        lastRay = XRBasePointer::CalculateHybridRay(&pointer, half);
        if (PerformRaycast(lastRay, pointer.CurrentPointerRadius(), eventData, resultAppendList)) return;
    }
}

void XRBasePointerRaycaster::RaycastDefault(const XRBasePointer& pointer, PointerEventData& eventData,
                                            Results& resultAppendList) {
    lastRay = XRBasePointer::CalculateRay(&pointer, pointer.raycastMode);
    PerformRaycast(lastRay, pointer.CurrentPointerRadius(), eventData, resultAppendList);
}

void XRPointerPhysicsRaycaster::Describe(Fields& fields) {
    fields("raycasterEventMask", raycasterEventMask);
    fields("maxRaycastHits", maxRaycastHits);
}

Ref<Camera> XRPointerPhysicsRaycaster::EventCamera() {
    const Ref<XRBasePointer> pointer = XRPointerInputModule::Pointer();
    return pointer ? pointer->PointerCamera() : nullptr;
}

// The default mask of -1 has every bit set, so the camera's culling mask then passes through
// unchanged.
LayerMask XRPointerPhysicsRaycaster::FinalEventMask() {
    const Ref<Camera> camera = EventCamera();
    return camera ? camera->CullingMask() & raycasterEventMask : NO_EVENT_MASK_SET;
}

// Keeps the buffer's size equal to the limit, because PerformRaycast takes a count equal to
// maxRaycastHits to mean a full buffer.
void XRPointerPhysicsRaycaster::SetMaxRaycastHits(int value) {
    maxRaycastHits = std::clamp(value, 1, MAX_RAYCAST_HITS_MAX);
    hits.resize(maxRaycastHits);
}

bool XRPointerPhysicsRaycaster::PerformRaycast(const XRBasePointer::PointerRay& pointerRay, float radius,
                                               PointerEventData&, Results& resultAppendList) {
    const Ref<Camera> camera = EventCamera();
    if (!camera) return false;
    const Ray& ray = pointerRay.ray;
    const int count = radius > 0 ? Physics::SphereCast(ray, radius, hits, pointerRay.distance, FinalEventMask())
                                 : Physics::Raycast(ray, hits, pointerRay.distance, FinalEventMask());
    if (count == 0) return false;

    // The buffer is reused between casts, so entries past count do not belong to this one and must
    // stay out of the sort.
    const auto found = std::span(hits).first(count);
    std::ranges::sort(found, hitComparer);
    // No null check is needed for the pointer: EventCamera returns a camera only when there is
    // one.
    const Vector3 pointerPosition = XRPointerInputModule::Pointer()->PointerTransform()->Position();
    for (const RaycastHit& hit : found) {
        // Projects the hit onto the ray, since a sphere cast can touch a surface beside it. From
        // the origin along +z, a hit at (0.1, 0, 5) becomes (0, 0, 5).
        const Vector3 position = ray.GetPoint(glm::dot(hit.point - ray.origin, ray.direction));
        if (glm::distance(pointerPosition, position) < pointerRay.distanceFromStart) continue;
        resultAppendList.push_back({.gameObject = hit.collider->GetGameObject(),
                                    .module = this,
                                    .distance = hit.distance + pointerRay.distanceFromStart,
                                    .index = static_cast<int>(resultAppendList.size()),
                                    .worldPosition = position,
                                    .worldNormal = hit.normal,
                                    .screenPosition = Vector2(camera->WorldToScreenPoint(position))});
    }
    // Growth helps the next cast, not this one: 64 becomes 128, and 512 stays 512 through the
    // clamp. It must follow the loop, as resizing could invalidate the span being read.
    if (count == maxRaycastHits) SetMaxRaycastHits(count * 2);
    return true;
}

}  // namespace Corvalen::EngineLibrary::XR
