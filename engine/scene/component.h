#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace Engine {

/// Behaviour attached to a scene object.
///
/// Life: every authored field of the whole tree is set; then, once the object is active, `Awake` (also when disabled)
/// and `OnEnable`, inside the call that instantiated or activated it; `Start` at the head of a later frame step, before
/// the first `Update`; and at the end of the frame of its `Destroy`, `OnDisable` and `OnDestroy` (only if it woke).
/// What a callback throws ends that callback with one error line.
class Component : public Object {
public:
    const Ref<GameObject>& GetGameObject() const { return gameObject; }
    const Ref<Transform>& GetTransform() const { return gameObject->GetTransform(); }
    const std::string& Name() const { return gameObject->Name(); }

    bool Enabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return isRunning; }

    /// Runs the routine's first step inside the call. The routine ends with this component or when its object is
    /// deactivated, but not when the component is disabled. On an inactive object nothing runs.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle) { handle.Stop(); }
    void StopAllCoroutines();

    // The object's lookups; see GameObject.
    template <class T>
    Ref<T> GetComponent() const {
        return gameObject->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return gameObject->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return gameObject->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return gameObject->GetComponentInParent<T>();
    }

    /// Storage of a value that clips can animate though it is no declared field, such as "blendShape.Smile". Empty when
    /// there is none. It stays valid while the component lives; `OnFieldsChanged` follows each write.
    virtual std::span<float> FindAnimatedValue(std::string_view) { return {}; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    /// The object's parent, or one further up, has changed.
    virtual void OnTransformParentChanged() {}
    /// A child was added, removed or moved among its siblings.
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class Transform;
    friend class World;
    friend struct RoutineTask;

    // Private so that no override calls them: reaching these two takes the component out of the frame's pass.
    virtual void Update() { hasUpdate = false; }
    virtual void LateUpdate() { hasLateUpdate = false; }

    /// Makes the callbacks catch up with the object's activity and the enabled switch.
    void RefreshLife();
    void Notify(const char* name, void (Component::*callback)());

    enum class Stage { Asleep = 0, Waking = 1, Awake = 2, StartPending = 3, Started = 4 };

    Ref<GameObject> gameObject;
    std::uint32_t routineGeneration = 0;
    Stage lifeStage = Stage::Asleep;
    bool isEnabled = true;
    bool isRunning = false;
    bool isEnding = false;
    bool hasUpdate = true;
    bool hasLateUpdate = true;
};

}  // namespace Engine

// A component is of little use without its transform.
#include "engine/scene/transform.h"
