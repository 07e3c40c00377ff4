#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace Engine {

class Component;
class Transform;

/// A named node of the scene, with a transform and components. The scene owns it.
/// The lookups take a component class or an interface as `T` and give the first match in the order of adding.
class GameObject final : public Object {
public:
    /// A new, active object at its parent's origin.
    static Ref<GameObject> Create(std::string name, const Ref<Transform>& parent = {});

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, for messages.
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    /// 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    const Ref<Transform>& GetTransform() const { return transform; }
    /// The transform comes first. Adding a component invalidates iterators.
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

    /// On an active object the component wakes inside the call.
    template <class T>
    Ref<T> AddComponent() {
        auto component = MakeShared<T>();
        Attach(component);
        return component.get();
    }
    void Attach(std::shared_ptr<Component> component);

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> matches;
        AppendComponents(matches);
        return matches;
    }

    /// This object, whether active or not, then those below it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        Ref<T> match;
        Visit(includeInactive, [&](const GameObject& object) { return !(match = object.GetComponent<T>()); });
        return match;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> matches;
        Visit(includeInactive, [&](const GameObject& object) {
            object.AppendComponents(matches);
            return true;
        });
        return matches;
    }

    /// This object, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->ParentObject())
            if (Ref<T> match = object->GetComponent<T>()) return match;
        return {};
    }

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components)
            if (T* match = dynamic_cast<T*>(component.get())) matches.emplace_back(match);
    }

    /// Null for a root.
    GameObject* ParentObject() const;

    /// For building a tree: an object that counts as inactive, with all below it, until `Wake`.
    static Ref<GameObject> CreateAsleep(std::string name, const Ref<Transform>& parent);
    void Wake();
    /// Takes the children of a sleeping object out of it and wakes them together, as root objects.
    void WakeChildrenAsRoots();

private:
    friend class Transform;
    friend class World;

    /// Walks this object and those below it until `visitor` answers false.
    bool Visit(bool includeInactive, const std::function<bool(const GameObject&)>& visitor) const;
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isAsleep = true;
    bool isKept = false;
    Ref<Transform> transform;
    std::vector<std::shared_ptr<Component>> components;
};

/// Takes effect at the end of the frame, for an object with all below it; until then references stay valid. Routines
/// hosted there take no further step. An empty target is ignored.
void Destroy(const Ref<GameObject>& object);
void Destroy(const Ref<Component>& component);

/// Keeps a root object, with all below it, when another scene is loaded.
void DontDestroyOnLoad(const Ref<GameObject>& object);

/// Every object, active or not, in the order of creation. Creating an object invalidates iterators.
const std::vector<std::shared_ptr<GameObject>>& AllGameObjects();

/// The first `T` on an active object. It is a search of the whole scene: keep the answer.
template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    for (const auto& object : AllGameObjects())
        if (includeInactive || object->ActiveInHierarchy())
            if (Ref<T> match = object->GetComponent<T>()) return match;
    return {};
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Ref<T>> matches;
    for (const auto& object : AllGameObjects())
        if (includeInactive || object->ActiveInHierarchy()) object->AppendComponents(matches);
    return matches;
}

/// The first active object of that name.
Ref<GameObject> FindGameObject(std::string_view name);

}  // namespace Engine
