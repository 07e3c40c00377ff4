/*
 * Sets up the managers one after another in a coroutine and then requests the first scene.
 * Initialize only starts that coroutine; as the audio setup is awaited, the work may end in a
 * later frame, and isInitialized turns true only then.
 */
#include "game/core/system_manager.h"

#include "engine/scene/application.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/capture_texture_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/platform/achievement_manager.h"
#include "game/core/platform/platform_input_creator.h"
#include "game/core/platform/platform_manager.h"
#include "game/core/resource_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/core/text/text_manager.h"
#include "game/devices/input/input_manager.h"
#include "game/devices/xr/xr_manager.h"
#include "game/menus/list_select_window_manager.h"

using namespace Engine;
using namespace Corvalen::EngineLibrary;

namespace Common::System {

void SystemManager::Start() {
    Initialize(GameSceneType::BOOT);
}

void SystemManager::Initialize(GameSceneType firstSceneType) {
    StartCoroutine(InitializeCoroutine(firstSceneType));
}

Routine SystemManager::InitializeCoroutine(GameSceneType firstSceneType) {
    // Start and the boot scene both ask for the setup, so a repeated call has to stop here, before
    // it touches the managers.
    if (!IsNeedInitialize()) co_return;
    // Set before the co_await, so that the flag already shows a setup under way while the audio is
    // awaited.
    isInitializing = true;

    Application::GetHost().SetTargetFrameRate(60);
    Application::GetHost().SetSleepTimeout(Host::NeverSleep);

    ResourceManager::Instance()->Initialize();
    GameSceneManager::Instance()->Initialize();
    Platform::PlatformManager::Instance()->Initialize();
    XR::XRManager::Instance().Initialize();
    InputManager::Instance()->Initialize(PlatformInputCreator::GetPlatformInputSubSystem());
    FadeManager::Instance()->Initialize();
    TextManager::Instance().Initialize();
    SaveManager::Instance()->Initialize();
    AchievementManager::Instance()->Initialize();
    ListSelectWindowManager::Instance()->ClearList();
    PauseManager::Instance()->Initialize();
    CaptureTextureManager::Instance()->Initialize();
    co_await AudioManager::Instance()->Initialize();

    isInitialized = true;
    isInitializing = false;
    FadeManager::Instance()->StartFadeOut(0);
    // Comes last, so that the first scene starts loading only after the managers above have been
    // initialized.
    GameSceneManager::Instance()->ChangeScene(firstSceneType);
}

}  // namespace Common::System
