/*
 * Changes scenes as a state machine that Update steps once a frame. A request waits for the new
 * scene's asset, for the old scene's exit and for the new scene's initialization; then the new
 * scene becomes the current one, and once it has entered, the request is cleared and a fade-in may
 * start. The current scene is updated only in DEFAULT, so it stands still during a change.
 */
#include "game/core/scenes/game_scene_manager.h"

#include "engine/scene/application.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/project_define.h"
#include "game/core/scenes/boot_scene.h"
#include "game/frontend/select_vr_mode_scene.h"
#include "game/frontend/title_scene.h"
#include "game/playing/playing_scene.h"

using namespace Engine;
using namespace Corvalen;

namespace Common {

void GameSceneManager::ChangeScene(GameSceneType sceneType, SceneFadeInType fadeinType, float fadeinTime) {
    // The fields below stay in use until the running change ends, so a second request must not
    // overwrite them.
    if (sceneState != SceneStateType::DEFAULT) return;
    sceneState = SceneStateType::NEXT_REQUEST_LOAD;
    nextSceneType = sceneType;
    nextSceneFadeInType = fadeinType;
    nextSceneFadeInTime = fadeinTime;
}

std::unique_ptr<SceneBase> GameSceneManager::CreateNextScene(GameSceneType sceneType) {
    switch (sceneType) {
        case GameSceneType::BOOT: return std::make_unique<BootScene>();
        case GameSceneType::TITLE: return std::make_unique<TitleScene>();
        case GameSceneType::PLAYING: return std::make_unique<PlayingScene>();
        case GameSceneType::SELECT_VRMODE: return std::make_unique<SelectVRModeScene>();
        default: return nullptr;
    }
}

void GameSceneManager::Update() {
    switch (sceneState) {
        case SceneStateType::DEFAULT:
            if (currentScene) currentScene->OnUpdate();
            break;
        case SceneStateType::NEXT_REQUEST_LOAD: StartLoad(); break;
        case SceneStateType::NEXT_LOAD_WAIT:
            if (nextSceneOperation.IsDone()) FinishLoad();
            break;
        case SceneStateType::CURRENT_EXIT_WAIT:
            if (currentScene->IsExit()) sceneState = SceneStateType::NEXT_INIT_WAIT;
            break;
        case SceneStateType::NEXT_INIT_WAIT:
            if (nextScene->IsInitialized()) SwitchScene();
            break;
        case SceneStateType::ENTER_WAIT:
            if (!currentScene->IsEnter()) break;
            // Leaves the fade-in type and time alone, so they can still be read below.
            EndRequest();
            if (nextSceneFadeInType != SceneFadeInType::None) StartFadein();
            break;
    }
}

void GameSceneManager::StartLoad() {
    nextScene = CreateNextScene(nextSceneType);
    // A type without a scene, such as TITLE3D, ends the request here, and the current scene goes
    // on.
    if (!nextScene) return EndRequest();
    nextSceneOperation = nextScene->LoadSceneAsync();
    sceneState = SceneStateType::NEXT_LOAD_WAIT;
}

void GameSceneManager::FinishLoad() {
    if (!nextSceneOperation.Succeeded()) {
        return Application::Fail("cannot load the scene \"" + nextScene->SceneName() + "\"");
    }
    nextScene->OnInitialize();
    if (currentScene) currentScene->OnExit();
    // The first scene has no predecessor, so it skips the exit wait, which uses currentScene
    // without a null check.
    sceneState = currentScene ? SceneStateType::CURRENT_EXIT_WAIT : SceneStateType::NEXT_INIT_WAIT;
}

void GameSceneManager::SwitchScene() {
    prevSceneType = currentSceneType;
    // Both pointers share the scene until EndRequest drops nextScene.
    currentScene = nextScene;
    currentSceneType = nextSceneType;
    currentScene->OnEnter();
    sceneState = SceneStateType::ENTER_WAIT;
}

void GameSceneManager::EndRequest() {
    nextSceneType = GameSceneType::UNKNOWN;
    nextScene.reset();
    sceneState = SceneStateType::DEFAULT;
}

void GameSceneManager::StartFadein() {
    const Color color = nextSceneFadeInType == SceneFadeInType::White ? BaseProjectDefine::WhiteColor : Color::Black;
    FadeManager::Instance()->StartFadeIn(nextSceneFadeInTime, color);
}

}  // namespace Common
