/*
 * Takes components from their first Start through the frame passes to their destruction. RunStarts
 * moves waiting components into the two update lists, and RunPass calls them and drops those that
 * do not have the step. ScheduleDestruction only stops routines and queues; RunDestruction later
 * tells the components, unlinks them and frees the objects, and repeats while callbacks queue
 * more.
 */
#include "engine/scene/world.h"

#include "engine/base/log.h"

namespace Engine {

void World::RunStarts() {
    // What a Start creates or enables starts in the same pass.
    for (std::size_t i = 0; i < pendingStarts.size(); ++i) {
        const Ref<Component> component = pendingStarts[i];
        if (!component) continue;
        // One that is not running leaves the queue without a Start and has to be queued again to
        // get it.
        if (!component->isRunning) {
            component->lifeStage = Component::Stage::Awake;
            continue;
        }
        component->lifeStage = Component::Stage::Started;
        // Joins both lists whatever its flags say. The first pass calls it if it is running, and
        // drops it afterwards if the flag is off.
        updating.push_back(component);
        lateUpdating.push_back(component);
        component->Notify("Start", &Component::Start);
    }
    pendingStarts.clear();
}

void World::RunPass(std::vector<Ref<Component>>& pass, const char* name, void (Component::*step)(),
                    bool Component::* hasStep) {
    bool hasLeavers = false;
    // The count is taken once, so what joins during the pass waits for the next one.
    for (std::size_t i = 0, count = pass.size(); i < count; ++i) {
        if (i + PrefetchDistance < count) pass[i + PrefetchDistance].Prefetch();
        const Ref<Component>& entry = pass[i];
        Component* component = entry.Get();
        if (component && component->isRunning) component->Notify(name, step);
        // Read after the call, so a component whose flag is cleared by the call leaves in this
        // same pass. One that is merely not running keeps its place.
        hasLeavers |= !component || !(component->*hasStep);
    }
    if (hasLeavers) std::erase_if(pass, [&](const Ref<Component>& entry) { return !entry || !((*entry).*hasStep); });
}

void World::RunUpdates() {
    RunPass(updating, "Update", &Component::Update, &Component::hasUpdate);
}
void World::RunLateUpdates() {
    RunPass(lateUpdating, "LateUpdate", &Component::LateUpdate, &Component::hasLateUpdate);
}

void World::ScheduleDestruction(const Ref<GameObject>& object) {
    for (const auto& component : object->GetComponentsInChildren<Component>(true)) component->StopAllCoroutines();
    doomedObjects.push_back(object);
}

void World::ScheduleDestruction(const Ref<Component>& component) {
    if (component.As<Transform>()) throw std::logic_error("a transform is only destroyed with its object");
    component->StopAllCoroutines();
    doomedComponents.push_back(component);
}

void World::End(const std::vector<Ref<Component>>& components) {
    std::vector<Component*> ending;
    // The exchange lets a component through only once, so an object queued twice does not get
    // OnDestroy twice.
    for (const auto& component : components)
        if (component && !std::exchange(component->isEnding, true)) ending.push_back(component.Get());
    // Each step is finished for the whole group before the next begins: all are marked, then all
    // refreshed, then all told.
    for (Component* component : ending) component->RefreshLife();
    for (Component* component : ending)
        if (component->lifeStage != Component::Stage::Asleep) component->Notify("OnDestroy", &Component::OnDestroy);
}

void World::Remove(Component& component) {
    component.MarkDestroyed();
    // Holds the component through the erase, so that its destructor cannot run while the list is
    // being rearranged.
    const auto kept = component.shared_from_this();
    std::erase(component.gameObject->components, kept);
}

void World::Remove(GameObject& object) {
    // Only marks, children first; the links inside the subtree stay, so the lists walked here do
    // not change. RunDestruction frees the objects afterwards.
    for (const Ref<Transform>& child : object.transform->children) Remove(*child->gameObject);
    for (const auto& component : object.components) component->MarkDestroyed();
    object.MarkDestroyed();
}

void World::RunDestruction() {
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        // Hosts end here, and their routines with them.
        scheduler.NoteStop();
        // The exchange leaves an empty queue for the callbacks to fill. What they add is handled
        // in the next turn of the outer loop.
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (!component) continue;
            End({component});
            Remove(*component);
        }
        // Everything is told first, so that the objects that end together still find each other.
        const auto batch = std::exchange(doomedObjects, {});
        // OnDestroy may add components to an object that is ending, so this repeats until a turn
        // finds none. If three end and one of them adds a fourth, the second turn ends the fourth
        // and the third turn finds nothing.
        for (bool isSettled = batch.empty(); !isSettled;) {
            std::vector<Ref<Component>> components;
            for (const auto& object : batch) {
                if (!object) continue;
                for (const auto& component : object->GetComponentsInChildren<Component>(true))
                    if (!component->isEnding) components.push_back(component);
            }
            End(components);
            isSettled = components.empty();
        }
        for (const auto& object : batch) {
            if (!object) continue;
            // Only the queued object is cut from its parent, which may live on and is told of the
            // loss.
            object->transform->Detach();
            Remove(*object);
        }
        // Destructors run only once the list is whole again.
        std::vector<std::shared_ptr<GameObject>> removed;
        for (auto& object : objects)
            if (object->IsDestroyed()) removed.push_back(std::move(object));
        std::erase(objects, nullptr);
    }
    scheduler.FreeEnded();
}

void World::Clear(bool includeKept) {
    for (const auto& object : objects)
        if (!object->ParentObject() && (includeKept || !object->isKept)) ScheduleDestruction(Ref(object.get()));
    RunDestruction();
}

// Returns a list of its own, so callbacks may create or remove objects while it is walked. Only
// the object's activity counts here, so disabled components are included.
std::vector<Ref<Component>> World::AwakeComponents() const {
    std::vector<Ref<Component>> awake;
    for (const auto& object : objects) {
        if (!object->activeInHierarchy) continue;
        for (const auto& component : object->components) awake.emplace_back(component.get());
    }
    return awake;
}

void World::NotifyFocus(bool hasFocus) {
    for (const auto& component : AwakeComponents())
        Guarded("OnApplicationFocus", [&] { component->OnApplicationFocus(hasFocus); });
}

void World::NotifyQuit() {
    for (const auto& component : AwakeComponents())
        component->Notify("OnApplicationQuit", &Component::OnApplicationQuit);
}

}  // namespace Engine
