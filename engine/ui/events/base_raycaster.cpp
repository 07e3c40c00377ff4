/*
 * Lists a ray caster in the registry while it is enabled, so disabling must erase its raw pointer.
 */
#include "engine/ui/events/base_raycaster.h"

#include "engine/base/run_wide.h"
#include "engine/ui/events/event_registry.h"

namespace Engine {

void BaseRaycaster::OnEnable() {
    RunWide<EventRegistry>().raycasters.push_back(this);
}

void BaseRaycaster::OnDisable() {
    std::erase(RunWide<EventRegistry>().raycasters, this);
}

}  // namespace Engine
