#pragma once

#include "engine/ui/events/base_input_module.h"
#include "game/devices/pointer/xr_pointer_input_module_impl.h"

namespace Corvalen::EngineLibrary::XR {

/// The event system's input module wherever there is a gaze. It sends enter and exit events, and never clicks.
class XRPointerInputModule : public Engine::BaseInputModule, public IXRInputModuleController {
public:
    // These address the module of the current event system, and give nothing without one.
    static Engine::Ref<XRPointerInputModule> FindInputModule();
    static XREventExecutor* FindEventExecutor();
    static Engine::Ref<XRBasePointer> Pointer();
    static void SetPointer(const Engine::Ref<XRBasePointer>& pointer);
    /// The first pointer stays.
    static void OnPointerCreated(const Engine::Ref<XRBasePointer>& pointer);
    /// What the gaze is on.
    static Engine::RaycastResult CurrentRaycastResult();

    void Describe(Engine::Fields& fields) override;

    XRPointerInputModuleImpl& Impl() { return impl; }
    XREventExecutor& EventExecutor() { return eventExecutor; }

    void Process() override { impl.Process(); }
    bool IsPointerOverGameObject(int pointerId) override { return impl.IsPointerOverGameObject(pointerId); }
    bool ShouldActivateModule() override;
    void DeactivateModule() override { impl.DeactivateModule(); }

    Engine::Ref<Engine::EventSystem> GetEventSystem() const override { return BaseInputModule::GetEventSystem(); }
    std::vector<Engine::RaycastResult>& RaycastResultCache() override { return BaseInputModule::RaycastResultCache(); }
    bool ShouldActivate() override { return BaseInputModule::ShouldActivateModule(); }
    void Deactivate() override { BaseInputModule::DeactivateModule(); }
    Target FindCommonRoot(const Target& g1, const Target& g2) override {
        return BaseInputModule::FindCommonRoot(g1, g2);
    }
    Engine::BaseEventData& GetBaseEventData() override { return BaseInputModule::GetBaseEventData(); }
    Engine::RaycastResult FindFirstRaycast(const std::vector<Engine::RaycastResult>& candidates) override {
        return BaseInputModule::FindFirstRaycast(candidates);
    }

private:
    bool vrModeOnly = false;

    XREventExecutor eventExecutor;
    XRPointerInputModuleImpl impl{*this, eventExecutor};
};

}  // namespace Corvalen::EngineLibrary::XR
