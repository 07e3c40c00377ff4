/*
 * Holds one event per pointer event type and invokes it when the matching handler method is
 * called. The type's value is the index into the array, so the fields, the handlers and outside
 * callers reach the same event through Entry.
 */
#pragma once

#include <array>

#include "engine/assets/event.h"
#include "engine/ui/events/event_handlers.h"

namespace Engine {

// The values index `entries`, so they must run from 0 without gaps and match its length: PointerUp
// is 3 and picks the fourth of five.
enum class EventTriggerType { PointerEnter = 0, PointerExit = 1, PointerDown = 2, PointerUp = 3, PointerClick = 4 };

/// Turns pointer events into authored calls.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    Event& Entry(EventTriggerType type) { return entries[static_cast<std::size_t>(type)]; }
    /// Removes every wired call and listener.
    void ClearEntries();

    // The pointer data is dropped here; the wired calls run without it.
    void OnPointerEnter(PointerEventData&) override { Entry(EventTriggerType::PointerEnter).Invoke(); }
    void OnPointerExit(PointerEventData&) override { Entry(EventTriggerType::PointerExit).Invoke(); }
    void OnPointerDown(PointerEventData&) override { Entry(EventTriggerType::PointerDown).Invoke(); }
    void OnPointerUp(PointerEventData&) override { Entry(EventTriggerType::PointerUp).Invoke(); }
    void OnPointerClick(PointerEventData&) override { Entry(EventTriggerType::PointerClick).Invoke(); }

private:
    std::array<Event, 5> entries;
};

}  // namespace Engine
