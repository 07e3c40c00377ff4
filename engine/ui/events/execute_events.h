#pragma once

#include <functional>

#include "engine/base/log.h"
#include "engine/ui/events/event_handlers.h"

/// Delivers events to the enabled components of active objects.
///
///     ExecuteEvents::Execute<IPointerEnterHandler>(target, data, &IPointerEnterHandler::OnPointerEnter);
///
/// In place of the handler's method, `deliver` may be anything callable as `deliver(handler, data)`.
namespace Engine::ExecuteEvents {

/// Sends the event to each `Handler` on the target and tells whether there was one. What a handler throws becomes an
/// error line. An empty target is ignored.
template <class Handler, class Data, class Deliver>
bool Execute(Ref<GameObject> target, Data& data, Deliver&& deliver) {
    bool isHandled = false;
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component& component = *target->Components()[i];
        Handler* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
        if (!handler) continue;
        isHandled = true;
        Guarded("event handler", [&] { std::invoke(deliver, *handler, data); });
    }
    return isHandled;
}

/// The nearest object with a `Handler`, from `root` upwards.
template <class Handler>
Ref<GameObject> GetEventHandler(const Ref<GameObject>& root) {
    for (GameObject* object = root.Get(); object; object = object->ParentObject()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return {};
}

/// Sends the event to that nearest object, and returns it.
template <class Handler, class Data, class Deliver>
Ref<GameObject> ExecuteHierarchy(const Ref<GameObject>& root, Data& data, Deliver&& deliver) {
    const Ref<GameObject> target = GetEventHandler<Handler>(root);
    Execute<Handler>(target, data, deliver);
    return target;
}

}  // namespace Engine::ExecuteEvents
