#pragma once

#include "engine/assets/layer_mask.h"
#include "engine/physics/collider.h"
#include "engine/ui/events/base_raycaster.h"
#include "game/devices/pointer/xr_base_pointer.h"

namespace Corvalen::EngineLibrary::XR {

/// Answers every cast of the event system with what the module's pointer meets, whatever screen position is asked for.
class XRBasePointerRaycaster : public Engine::BaseRaycaster {
public:
    using Results = std::vector<Engine::RaycastResult>;

    void Raycast(Engine::PointerEventData& eventData, Results& resultAppendList) override;

    const XRBasePointer::PointerRay& GetLastRay() const { return lastRay; }
    /// Which half of a hybrid cast ran last.
    XRBasePointer::RaycastMode CurrentRaycastModeForHybrid() const { return currentRaycastModeForHybrid; }

protected:
    /// Whether anything was hit.
    virtual bool PerformRaycast(const XRBasePointer::PointerRay& pointerRay, float radius,
                                Engine::PointerEventData& eventData, Results& resultAppendList) = 0;

private:
    void RaycastHybrid(const XRBasePointer& pointer, Engine::PointerEventData& eventData, Results& resultAppendList);
    void RaycastDefault(const XRBasePointer& pointer, Engine::PointerEventData& eventData, Results& resultAppendList);

    XRBasePointer::PointerRay lastRay;
    XRBasePointer::RaycastMode currentRaycastModeForHybrid = XRBasePointer::RaycastMode::Camera;
};

/// Casts against the colliders on the layers that the pointer's camera sees, nearest first.
class XRPointerPhysicsRaycaster : public XRBasePointerRaycaster {
public:
    struct HitComparer {
        bool operator()(const Engine::RaycastHit& a, const Engine::RaycastHit& b) const {
            return a.distance < b.distance;
        }
    };

    static constexpr int NO_EVENT_MASK_SET = -1;
    static constexpr int MAX_RAYCAST_HITS_MAX = 512;

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Camera> EventCamera() override;
    Engine::LayerMask FinalEventMask();
    Engine::LayerMask EventMask() const { return raycasterEventMask; }

    /// Doubles, up to the limit, after each cast that fills the buffer.
    int MaxRaycastHits() const { return maxRaycastHits; }
    void SetMaxRaycastHits(int value);

private:
    void Awake() override { SetMaxRaycastHits(maxRaycastHits); }
    bool PerformRaycast(const XRBasePointer::PointerRay& pointerRay, float radius, Engine::PointerEventData& eventData,
                        Results& resultAppendList) override;

    Engine::LayerMask raycasterEventMask = NO_EVENT_MASK_SET;
    int maxRaycastHits = 64;
    std::vector<Engine::RaycastHit> hits;
    HitComparer hitComparer;
};

}  // namespace Corvalen::EngineLibrary::XR
