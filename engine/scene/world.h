#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

namespace Engine {

/// Owns the run's objects and takes their components through the frame. The engine's own; game code has no use for it.
class World {
public:
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    /// Carries out every `Destroy` so far, and those that the callbacks ask for meanwhile.
    void RunDestruction();

    void NotifyFocus(bool hasFocus);
    void NotifyQuit();
    /// Destroys the scene's objects at once. Not for use inside a component's callback.
    void Clear(bool includeKept);

    void ScheduleDestruction(const Ref<GameObject>& object);
    void ScheduleDestruction(const Ref<Component>& component);
    static void Keep(GameObject& object) { object.isKept = true; }

    std::vector<std::shared_ptr<GameObject>> objects;
    std::vector<Ref<Component>> pendingStarts;
    Scheduler scheduler;

private:
    static void RunPass(std::vector<Ref<Component>>& pass, const char* name, void (Component::*step)(),
                        bool Component::* hasStep);
    static void End(const std::vector<Ref<Component>>& components);
    static void Remove(Component& component);
    static void Remove(GameObject& object);
    std::vector<Ref<Component>> AwakeComponents() const;

    std::vector<Ref<Component>> updating;
    std::vector<Ref<Component>> lateUpdating;
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace Engine
