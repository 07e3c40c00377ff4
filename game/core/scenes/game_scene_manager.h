#pragma once

#include <memory>

#include "game/core/scenes/game_scene_type.h"
#include "game/core/scenes/scene_base.h"
#include "game/core/singleton_component.h"

namespace Common {

/// Carries the application from one scene to the next, one step a frame. A scene asset that cannot be loaded ends the
/// application with an error.
class GameSceneManager : public System::SingletonComponent<GameSceneManager> {
public:
    enum class SceneStateType {
        DEFAULT = 0,
        NEXT_REQUEST_LOAD = 1,
        NEXT_LOAD_WAIT = 2,
        CURRENT_EXIT_WAIT = 3,
        NEXT_INIT_WAIT = 4,
        ENTER_WAIT = 5,
    };
    enum class SceneFadeInType { None = 0, Black = 1, White = 2 };

    void Initialize() { sceneState = SceneStateType::DEFAULT; }

    /// Requests a scene, with the fade-in that follows once it has entered. The request is lost unless the state is
    /// `DEFAULT`.
    void ChangeScene(GameSceneType sceneType, SceneFadeInType fadeinType = SceneFadeInType::None, float fadeinTime = 1);

    /// Null for a type that has no scene.
    static std::unique_ptr<SceneBase> CreateNextScene(GameSceneType sceneType);

    SceneStateType SceneState() const { return sceneState; }
    GameSceneType CurrentSceneType() const { return currentSceneType; }
    /// `UNKNOWN` while no request is pending.
    GameSceneType NextSceneType() const { return nextSceneType; }
    SceneFadeInType NextSceneFadeInType() const { return nextSceneFadeInType; }
    float NextSceneFadeInTime() const { return nextSceneFadeInTime; }
    GameSceneType PrevSceneType() const { return prevSceneType; }
    SceneBase* CurrentScene() const { return currentScene.get(); }
    SceneBase* NextScene() const { return nextScene.get(); }

private:
    void Update() override;
    void StartLoad();
    void FinishLoad();
    void SwitchScene();
    void EndRequest();
    void StartFadein();

    SceneStateType sceneState = SceneStateType::DEFAULT;
    GameSceneType currentSceneType = GameSceneType::UNKNOWN;
    GameSceneType nextSceneType = GameSceneType::UNKNOWN;
    SceneFadeInType nextSceneFadeInType = SceneFadeInType::None;
    float nextSceneFadeInTime = 1;
    GameSceneType prevSceneType = GameSceneType::UNKNOWN;
    std::shared_ptr<SceneBase> currentScene;
    std::shared_ptr<SceneBase> nextScene;
    Engine::LoadHandle<Engine::Scene> nextSceneOperation;
};

}  // namespace Common
