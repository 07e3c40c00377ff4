#pragma once

#include <vector>

namespace Engine {

class BaseRaycaster;
class EventSystem;

/// The run's enabled event systems and ray casters, in the order of enabling. It steps the first system each frame.
struct EventRegistry {
    EventRegistry();

    std::vector<EventSystem*> systems;
    std::vector<BaseRaycaster*> raycasters;
};

}  // namespace Engine
