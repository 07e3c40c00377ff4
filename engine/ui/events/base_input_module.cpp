/*
 * Supplies what input modules share: access to the event system, a reusable event record, and
 * searches through cast results and up the hierarchy.
 */
#include "engine/ui/events/base_input_module.h"

#include "engine/ui/events/event_system.h"

namespace Engine {

Ref<EventSystem> BaseInputModule::GetEventSystem() const {
    return GetComponent<EventSystem>();
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    // Assigning a new record also clears its used mark.
    baseEventData = BaseEventData(GetEventSystem());
    return baseEventData;
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& candidate : candidates) {
        if (candidate.gameObject) return candidate;
    }
    return {};
}

Ref<GameObject> BaseInputModule::FindCommonRoot(const Ref<GameObject>& a, const Ref<GameObject>& b) {
    if (!b) return {};
    // Climbs from `a`, so the first ancestor that also holds `b` is the nearest.
    for (GameObject* object = a.Get(); object; object = object->ParentObject()) {
        if (b->GetTransform()->IsChildOf(object->GetTransform())) return object;
    }
    return {};
}

}  // namespace Engine
