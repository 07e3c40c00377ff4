/*
 * Takes the game from its start to the title as a state machine that moves at most one state per
 * OnUpdate. It waits for the system manager, loads the save, prepares fonts and volumes, and then
 * requests the title. The save comes first so that the later steps find its options in the store.
 */
#include "game/core/scenes/boot_scene.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/platform/platform_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/core/system_manager.h"
#include "game/core/text/font_manager.h"

using namespace Engine;
using namespace Common;
using namespace Corvalen::EngineLibrary;
using Common::System::SystemManager;

namespace Corvalen {

void BootScene::OnInitialize() {
    // Only starts the setup; the Start state waits for its end.
    SystemManager::Instance()->Initialize(GameSceneType::BOOT);
}

void BootScene::OnUpdate() {
    switch (bootState) {
        case BootStateType::Start:
            if (SystemManager::Instance()->IsInitialized()) bootState = BootStateType::LoadSaveData;
            break;
        case BootStateType::LoadSaveData:
            bootState = BootStateType::LoadSaveDataWait;
            LoadSaveData();
            break;
        case BootStateType::LoadSaveDataWait:
            // Asks only whether loading has ended, so a failed load moves on as well.
            if (!SaveManager::Instance()->IsLoading()) bootState = BootStateType::LoadResources;
            break;
        case BootStateType::LoadResources:
            FontManager::Instance().Initialize();
            AudioManager::Instance()->LoadVolumeParameter();
            bootState = BootStateType::LoadResourcesWait;
            break;
        case BootStateType::LoadResourcesWait: bootState = BootStateType::NextScene; break;
        // The state stays as it is: the accepted request takes the scene manager out of DEFAULT,
        // which stops the calls of OnUpdate, so the title is requested once.
        case BootStateType::NextScene: RequestTitle(); break;
        case BootStateType::End: break;
    }
}

void BootScene::LoadSaveData() {
    // Without a usable save the game starts with the defaults, in the device's language.
    SaveManager::Instance()->Load();
}

void BootScene::RequestTitle() {
    auto& store = ParameterManager::Instance();
    store.GetGameSceneParameter().SetStartTitleType(Platform::PlatformManager::Instance()->GetStartTitleType());
    store.GetGameSceneParameter().SetIsPlayTitleLogoAnim(true);

    // Set before the current level is read, so that the defaults passed on are those in force
    // afterwards.
    store.OptionParamter().SetImageQuality();
    const QualityLevel& quality = QualitySettings::Current();
    SystemManager::Instance()->SetDefaultQualitySettingData({quality.antiAliasing, quality.shadows,
                                                             quality.shadowResolution,
                                                             store.OptionParamter().VREyeTextureResolutionScale()});

    GameSceneManager::Instance()->ChangeScene(GameSceneType::TITLE);
}

}  // namespace Corvalen
