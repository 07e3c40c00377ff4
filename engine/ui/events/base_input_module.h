#pragma once

#include <vector>

#include "engine/ui/events/event_data.h"

namespace Engine {

/// Turns some input into events. Of the enabled modules on the event system's object, the first that wants to be
/// active is processed once a frame.
class BaseInputModule : public Component {
public:
    virtual void Process() = 0;
    virtual bool IsPointerOverGameObject(int /*pointerId*/) { return false; }
    virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}

    /// The one on the same object.
    Ref<EventSystem> GetEventSystem() const;
    /// A list to cast into, kept to spare allocations.
    std::vector<RaycastResult>& RaycastResultCache() { return raycastResultCache; }
    /// The module's one plain record, reset.
    BaseEventData& GetBaseEventData();

    /// The first result that has an object, or an empty one.
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    /// The nearest object that both are, or lie below.
    static Ref<GameObject> FindCommonRoot(const Ref<GameObject>& a, const Ref<GameObject>& b);

private:
    std::vector<RaycastResult> raycastResultCache;
    BaseEventData baseEventData;
};

}  // namespace Engine
