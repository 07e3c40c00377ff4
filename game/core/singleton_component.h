#pragma once

#include "engine/base/run_wide.h"
#include "game/core/base_component.h"

namespace Common::System {

/// Shared by all managers, so that not even one that was never used is made during the shutdown.
struct SingletonShutdown {
    bool quitting = false;
};

/// A manager of which one lives for the whole run, through every scene load. A later duplicate destroys itself and its
/// object. An override of `Awake` or `OnDestroy` must call this class's.
template <class T>
class SingletonComponent : public BaseComponent {
public:
    /// The one in the scene, else a new one on an object of its own. Empty once the application is quitting, so test
    /// it in `OnDisable` and `OnDestroy`.
    static Engine::Ref<T> Instance() {
        if (Engine::RunWide<SingletonShutdown>().quitting) return {};
        Engine::Ref<T>& instance = Engine::RunWide<Known>().instance;
        if (!instance) instance = Engine::FindObjectOfType<T>();
        if (!instance) instance = Engine::GameObject::Create(Engine::ShortTypeName(typeid(T)))->AddComponent<T>();
        return instance;
    }

protected:
    void Awake() override {
        if (Instance().Get() == this) {
            Engine::DontDestroyOnLoad(GetGameObject());
        } else {
            // It lasts until the end of the frame, and must not start meanwhile.
            SetEnabled(false);
            Engine::Destroy(GetGameObject());
        }
    }

    void OnApplicationQuit() override { Engine::RunWide<SingletonShutdown>().quitting = true; }
    void OnDestroy() override { Engine::RunWide<Known>().instance = nullptr; }

private:
    struct Known {
        Engine::Ref<T> instance;
    };
};

}  // namespace Common::System
