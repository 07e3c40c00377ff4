#pragma once

#include <vector>

#include "engine/ui/events/event_data.h"

namespace Engine {

/// What the interface does with the touch and the wheel whichever input module is active: it drags and scrolls, and
/// presses and clicks whatever is not a button.
class TouchGestures {
public:
    void Step(EventSystem& system);

private:
    void Cast(EventSystem& system);
    void Press();
    void Move(int dragThreshold);
    void Release();

    PointerEventData data;
    Ref<GameObject> clickTarget;
    std::vector<RaycastResult> results;
};

}  // namespace Engine
