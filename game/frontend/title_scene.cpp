/*
 * Clears old captures, starts the sound mixers, then finds the title's controller and has it build
 * the windows, which runs on after OnEnter returns; IsEnter reports when that is done.
 */
#include "game/frontend/title_scene.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/capture_texture_manager.h"
#include "game/frontend/title_scene_controller.h"

namespace Corvalen {

using EngineLibrary::AudioManager;

void TitleScene::OnInitialize() {
    EngineLibrary::CaptureTextureManager::Instance()->RemoveAll();
}

void TitleScene::OnEnter() {
    if (const auto audio = AudioManager::Instance()) {
        using enum AudioManager::AudioType;
        for (const auto type : {Bgm, PlayerVoice, Voice, Ambient}) audio->PlayAudioMixer(type, 0);
    }
    sceneController = Engine::FindObjectOfType<TitleSceneController>();
    sceneController->Initialize();
}

bool TitleScene::IsEnter() const {
    // Needs OnEnter to have found the controller first.
    return sceneController->IsInitialized();
}

}  // namespace Corvalen
