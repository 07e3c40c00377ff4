/*
 * Delivers UI events to the objects they concern and lets other code listen in by kind of event.
 * Execute and ExecuteHierarchy first run the engine's dispatch and then CallDelegates, which looks
 * up the handler type in eventTable and calls the listeners found. The engine's result is returned
 * as it was, whatever the listeners do. They hear only of events whose data is pointer data.
 */
#pragma once

#include <map>
#include <typeindex>

#include "engine/ui/events/execute_events.h"

namespace Corvalen::EngineLibrary::XR {

using XRPointerEventData = Engine::PointerEventData;

/// Told in every frame in which the pointer stays on the object.
class IXRPointerHoverHandler : public Engine::IEventSystemHandler {
public:
    virtual void OnXRPointerHover(Engine::PointerEventData& eventData) = 0;
};

struct XRExecuteEventsExtension {
    static constexpr auto pointerHoverHandler = &IXRPointerHoverHandler::OnXRPointerHover;
};

/// Sends events through the engine's dispatch, and then to whoever listens for that kind of event on any object.
class XREventExecutor {
public:
    using Target = Engine::Ref<Engine::GameObject>;
    using EventDelegate = std::function<void(const Target& target, Engine::PointerEventData& eventData)>;

    // The kinds to listen for.
    using OnPointerClick = Engine::IPointerClickHandler;
    using OnPointerDown = Engine::IPointerDownHandler;
    using OnPointerUp = Engine::IPointerUpHandler;
    using OnPointerEnter = Engine::IPointerEnterHandler;
    using OnPointerExit = Engine::IPointerExitHandler;
    using OnScroll = Engine::IScrollHandler;

    template <class Handler>
    void AddEventDelegate(Engine::Ref<Engine::Object> owner, EventDelegate listener) {
        // Entries of one kind keep the order in which they were added, so listeners run in that
        // order, and one added twice runs twice.
        eventTable.emplace(typeid(Handler), Listener{std::move(owner), std::move(listener)});
    }

    template <class Handler>
    void RemoveEventDelegate(const Engine::Object* owner) {
        // Drops every listener that the owner has for this kind; its listeners for other kinds
        // stay.
        std::erase_if(eventTable,
                      [&](const auto& entry) { return entry.first == typeid(Handler) && entry.second.owner == owner; });
    }

    // Wrapping Data in type_identity_t leaves it to be deduced from the function alone, so pointer
    // data can be passed to a handler that takes the base type.
    template <class Handler, class Data>
    bool Execute(Target target, std::type_identity_t<Data>& eventData, void (Handler::*function)(Data&)) {
        const bool isHandled = Engine::ExecuteEvents::Execute<Handler>(target, eventData, function);
        CallDelegates(typeid(Handler), target, eventData);
        return isHandled;
    }

    template <class Handler, class Data>
    Target ExecuteHierarchy(Target root, std::type_identity_t<Data>& eventData, void (Handler::*function)(Data&)) {
        Target handler = Engine::ExecuteEvents::ExecuteHierarchy<Handler>(root, eventData, function);
        // Listeners get the root, not the ancestor that handled the event, and are called even
        // when none did.
        CallDelegates(typeid(Handler), root, eventData);
        return handler;
    }

    template <class Handler>
    static Target GetEventHandler(const Target& root) {
        return Engine::ExecuteEvents::GetEventHandler<Handler>(root);
    }

private:
    struct Listener {
        Engine::Ref<Engine::Object> owner;
        EventDelegate function;
    };

    void CallDelegates(std::type_index kind, const Target& target, Engine::BaseEventData& eventData) const {
        auto* pointerData = dynamic_cast<Engine::PointerEventData*>(&eventData);
        if (!pointerData) return;
        // A listener may change the table.
        const auto [first, last] = eventTable.equal_range(kind);
        // As the walk goes through a copy, adding or removing a listener on the way counts only
        // from the next dispatch. An entry whose owner is null is skipped yet stays in the table.
        for (const auto& entry : std::vector<std::pair<std::type_index, Listener>>(first, last))
            if (entry.second.owner) entry.second.function(target, *pointerData);
    }

    std::multimap<std::type_index, Listener> eventTable;
};

/// The dispatch is generic over the kind of event, which a virtual interface cannot be.
using IXREventExecutor = XREventExecutor;

}  // namespace Corvalen::EngineLibrary::XR
