/*
 * Looks up the first system at each step, so an empty list simply does nothing.
 */
#include "engine/ui/events/event_registry.h"

#include "engine/scene/application.h"
#include "engine/ui/events/event_system.h"

namespace Engine {

EventRegistry::EventRegistry() {
    Application::AddStep(Phase::EventSystem, [this] {
        if (!systems.empty()) systems.front()->Step();
    });
}

}  // namespace Engine
