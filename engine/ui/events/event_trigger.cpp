/*
 * Exposes one authored event for each pointer event type as a named field, and can strip the
 * listeners from them together.
 */
#include "engine/ui/events/event_trigger.h"

#include "engine/assets/fields.h"

namespace Engine {

void EventTrigger::Describe(Fields& fields) {
    fields("pointerEnter", Entry(EventTriggerType::PointerEnter));
    fields("pointerExit", Entry(EventTriggerType::PointerExit));
    fields("pointerDown", Entry(EventTriggerType::PointerDown));
    fields("pointerUp", Entry(EventTriggerType::PointerUp));
    fields("pointerClick", Entry(EventTriggerType::PointerClick));
}

void EventTrigger::ClearEntries() {
    for (Event& entry : entries) entry.RemoveAllListeners();
}

}  // namespace Engine
