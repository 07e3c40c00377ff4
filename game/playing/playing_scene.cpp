/*
 * Starts the scene controller on entry, reports the entry as finished only once that controller
 * has initialized itself, and clears the out-of-area screen and the back fade on exit so that
 * neither carries over.
 */
#include "game/playing/playing_scene.h"

#include "game/core/fade/fade_manager.h"
#include "game/core/fade/ui_out_of_area.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen {

void PlayingScene::OnExit() {
    const auto fades = Common::FadeManager::Instance();
    fades->GetUIOutOfArea()->ResetOutOfArea();
    fades->DisableBackFade();
}

void PlayingScene::OnEnter() {
    sceneController = Engine::FindObjectOfType<PlayingSceneController>();
    sceneController->Initialize();
}

bool PlayingScene::IsEnter() const {
    return sceneController && sceneController->IsSceneInitialized();
}

}  // namespace Corvalen
