/*
 * Builds the object tree and spreads activity through it. Objects are created asleep, which counts
 * as inactive, and join the scene's activity through Wake. Each change of activity runs in two
 * passes: PropagateActivity updates the flags of the subtree and collects the affected components,
 * then RefreshLife is called on each of them.
 */
#include "engine/scene/game_object.h"

#include "engine/base/run_wide.h"
#include "engine/scene/world.h"

namespace Engine {

// The new object is still inactive, so adding its transform wakes nothing. The parent link is set
// directly, without telling the parent; Wake does that once the object is active.
Ref<GameObject> GameObject::CreateAsleep(std::string name, const Ref<Transform>& parent) {
    const auto object = MakeShared<GameObject>();
    RunWide<World>().objects.push_back(object);
    object->name = std::move(name);
    object->transform = object->AddComponent<Transform>();
    if (parent) {
        object->transform->parent = parent;
        parent->children.push_back(object->transform);
    }
    return object.get();
}

void GameObject::Wake() {
    isAsleep = false;
    RefreshActivity();
    if (const Ref<Transform>& parent = transform->Parent()) parent->NotifyChildrenChanged();
}

void GameObject::WakeChildrenAsRoots() {
    std::vector<Ref<Component>> affected;
    for (const Ref<Transform>& child : std::exchange(transform->children, {})) {
        // The link must go before activity is computed, because a sleeping parent would keep the
        // child inactive. A child that is itself still asleep stays inactive even so. Callbacks
        // wait until all children are detached.
        child->parent = nullptr;
        child->MarkStale();
        child->GetGameObject()->PropagateActivity(affected);
    }
    for (const Ref<Component>& component : affected) component->RefreshLife();
}

Ref<GameObject> GameObject::Create(std::string name, const Ref<Transform>& parent) {
    Ref<GameObject> object = CreateAsleep(std::move(name), parent);
    object->Wake();
    return object;
}

std::string GameObject::Path() const {
    const GameObject* parent = ParentObject();
    return parent ? parent->Path() + "/" + name : name;
}

GameObject* GameObject::ParentObject() const {
    const Ref<Transform>& parent = transform->Parent();
    return parent ? parent->GetGameObject().Get() : nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    // Under an inactive parent this merely records the wish; it takes effect when the parent
    // becomes active.
    activeSelf = active;
    RefreshActivity();
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    // RefreshLife does nothing while this link is empty, so it has to be set first.
    component->gameObject = this;
    components.push_back(std::move(component));
    components.back()->RefreshLife();
}

// False means stop, and all_of carries it up through every level. A skipped inactive child answers
// true, so its siblings are still visited. The test uses the child's own switch and leaves out the
// starting object.
bool GameObject::Visit(bool includeInactive, const std::function<bool(const GameObject&)>& visitor) const {
    if (!visitor(*this)) return false;
    return std::ranges::all_of(transform->Children(), [&](const Ref<Transform>& child) {
        const GameObject& object = *child->GetGameObject();
        return !(includeInactive || object.activeSelf) || object.Visit(includeInactive, visitor);
    });
}

void GameObject::RefreshActivity() {
    // The whole tree changes before any callback runs, so that each callback sees the new state everywhere.
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    for (const Ref<Component>& component : affected) component->RefreshLife();
}

void GameObject::PropagateActivity(std::vector<Ref<Component>>& affected) {
    const GameObject* parent = ParentObject();
    const bool active = !isAsleep && activeSelf && (!parent || parent->activeInHierarchy);
    // Objects below depend on this one's result, so an unchanged result ends the descent. If a
    // root is switched off above a child that was already off, nothing below that child is
    // touched.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) {
        if (!active) component->StopAllCoroutines();
        affected.emplace_back(component.get());
    }
    for (const Ref<Transform>& child : transform->Children()) child->GetGameObject()->PropagateActivity(affected);
}

void Destroy(const Ref<GameObject>& object) {
    if (object) RunWide<World>().ScheduleDestruction(object);
}

void Destroy(const Ref<Component>& component) {
    if (component) RunWide<World>().ScheduleDestruction(component);
}

void DontDestroyOnLoad(const Ref<GameObject>& object) {
    // An empty reference throws EmptyReference here, whereas Destroy ignores one.
    World::Keep(*object);
}

const std::vector<std::shared_ptr<GameObject>>& AllGameObjects() {
    return RunWide<World>().objects;
}

Ref<GameObject> FindGameObject(std::string_view name) {
    for (const auto& object : AllGameObjects())
        if (object->ActiveInHierarchy() && object->Name() == name) return object.get();
    return {};
}

}  // namespace Engine
