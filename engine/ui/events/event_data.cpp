/*
 * Finds the event camera through the current result's module, or null if it has none.
 */
#include "engine/ui/events/event_data.h"

#include "engine/ui/events/base_raycaster.h"

namespace Engine {

Ref<Camera> PointerEventData::EnterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->EventCamera() : nullptr;
}

}  // namespace Engine
