#pragma once

#include <vector>

#include "engine/ui/events/event_data.h"

namespace Engine {

/// Finds what lies under a pointer. The event system asks every enabled one.
class BaseRaycaster : public Component {
public:
    virtual void Raycast(PointerEventData& data, std::vector<RaycastResult>& resultAppendList) = 0;
    virtual Ref<Camera> EventCamera() = 0;
    /// Results of a higher priority come first, however far away: 0 for the world, more for the interface.
    virtual int Priority() { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
