#pragma once

#include <string>

#include "engine/assets/template.h"

namespace Common {

/// One scene of the game, as the scene manager steps it. The manager waits on each of the three questions.
class SceneBase {
public:
    virtual ~SceneBase() = default;

    /// The address of the scene asset.
    virtual std::string SceneName() const = 0;
    /// The scene asset has loaded.
    virtual void OnInitialize() = 0;
    virtual bool IsInitialized() const { return true; }
    /// Once a frame, while this is the current scene and no change is pending.
    virtual void OnUpdate() = 0;
    /// The next scene's asset has loaded, so this scene's objects are already gone.
    virtual void OnExit() = 0;
    virtual bool IsExit() const { return true; }
    /// This has become the current scene.
    virtual void OnEnter() = 0;
    virtual bool IsEnter() const { return true; }

    void Initialize() { OnInitialize(); }
    void Update() { OnUpdate(); }
    void Exit() { OnExit(); }
    void Enter() { OnEnter(); }

    Engine::LoadHandle<Engine::Scene> LoadSceneAsync() const { return Engine::LoadSceneAsync(SceneName()); }
};

}  // namespace Common
