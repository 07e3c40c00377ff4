#pragma once

#include "game/devices/pointer/xr_base_pointer.h"
#include "game/devices/pointer/xr_event_executor.h"

namespace Corvalen::EngineLibrary::XR {

/// What the frame's processing needs of the input module that it works for.
class IXRInputModuleController {
public:
    using Target = Engine::Ref<Engine::GameObject>;

    virtual Engine::Ref<Engine::EventSystem> GetEventSystem() const = 0;
    virtual std::vector<Engine::RaycastResult>& RaycastResultCache() = 0;
    virtual bool ShouldActivate() = 0;
    virtual void Deactivate() = 0;
    virtual Target FindCommonRoot(const Target& g1, const Target& g2) = 0;
    virtual Engine::BaseEventData& GetBaseEventData() = 0;
    virtual Engine::RaycastResult FindFirstRaycast(const std::vector<Engine::RaycastResult>& candidates) = 0;

protected:
    ~IXRInputModuleController() = default;
};

/// Casts the pointer's ray once a frame, and tells the objects that it leaves and reaches, and the pointer itself.
class XRPointerInputModuleImpl {
public:
    using Target = Engine::Ref<Engine::GameObject>;
    static constexpr int PointerId = 3;

    XRPointerInputModuleImpl(IXRInputModuleController& moduleController, IXREventExecutor& eventExecutor)
        : moduleController(moduleController), eventExecutor(eventExecutor) {}

    const Engine::Ref<XRBasePointer>& Pointer() const { return pointer; }
    void SetPointer(const Engine::Ref<XRBasePointer>& value);
    void SetVrModeOnly(bool value) { vrModeOnly = value; }
    /// Nothing before the first cast.
    const std::optional<XRPointerEventData>& CurrentEventData() const { return currentEventData; }

    void Process();
    bool ShouldActivateModule();
    void DeactivateModule();
    bool IsPointerOverGameObject(int pointerId) const;
    bool IsPointerActiveAndAvailable() const { return pointer && pointer->IsAvailable(); }
    void TryExitPointer();

    // For a pointer that can press. The gaze never does.
    void HandleTriggerDown();
    void HandleDrag();

private:
    Target CurrentObject() const;
    void CastRay();
    Engine::RaycastResult CastWithRadius(bool useExitRadius);
    void UpdateCurrentObject(const Target& previousObject);
    void HandlePointerExitAndEnter(XRPointerEventData& data, const Target& newEnterTarget);
    void UpdatePointer(const Target& previousObject);
    void HandlePendingClick();
    bool ShouldStartDrag() const;

    IXRInputModuleController& moduleController;
    IXREventExecutor& eventExecutor;
    Engine::Ref<XRBasePointer> pointer;
    std::optional<XRPointerEventData> currentEventData;
    Engine::Vector2 lastPose{};  ///< The pointer's direction a frame ago, as spherical angles.
    bool isPointerHovering = false;
    bool isActive = false;
    bool vrModeOnly = false;
};

}  // namespace Corvalen::EngineLibrary::XR
