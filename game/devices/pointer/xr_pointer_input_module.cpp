/*
 * Connects pointers with the input module of the current event system. The static functions look
 * that module up on each call, so they follow a change of event system, and the work itself is
 * passed on to impl.
 */
#include "game/devices/pointer/xr_pointer_input_module.h"

#include "engine/assets/fields.h"
#include "engine/ui/events/event_system.h"

namespace Corvalen::EngineLibrary::XR {

using namespace Engine;

Ref<XRPointerInputModule> XRPointerInputModule::FindInputModule() {
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    return eventSystem ? eventSystem->GetComponent<XRPointerInputModule>() : nullptr;
}

XREventExecutor* XRPointerInputModule::FindEventExecutor() {
    const auto module = FindInputModule();
    return module ? &module->eventExecutor : nullptr;
}

Ref<XRBasePointer> XRPointerInputModule::Pointer() {
    const auto module = FindInputModule();
    return module ? module->impl.Pointer() : nullptr;
}

void XRPointerInputModule::SetPointer(const Ref<XRBasePointer>& pointer) {
    if (const auto module = FindInputModule()) module->impl.SetPointer(pointer);
}

void XRPointerInputModule::OnPointerCreated(const Ref<XRBasePointer>& pointer) {
    if (!Pointer()) SetPointer(pointer);
}

RaycastResult XRPointerInputModule::CurrentRaycastResult() {
    const auto module = FindInputModule();
    // There is no event data before the first cast or after deactivation, so the result is then
    // empty.
    if (!module || !module->impl.CurrentEventData()) return {};
    return module->impl.CurrentEventData()->pointerCurrentRaycast;
}

void XRPointerInputModule::Describe(Fields& fields) {
    fields("vrModeOnly", vrModeOnly);
}

bool XRPointerInputModule::ShouldActivateModule() {
    // Copied on each check, so a changed setting counts from the next one.
    impl.SetVrModeOnly(vrModeOnly);
    return impl.ShouldActivateModule();
}

}  // namespace Corvalen::EngineLibrary::XR
