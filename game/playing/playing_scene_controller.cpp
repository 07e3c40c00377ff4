/*
 * Runs the playing scene and swaps its fields, one at a time, under a fade. Initialize starts the
 * first load, and later requests go through the same loader; both take a turn in a shared queue so
 * that loads do not overlap. A change stops the ambience, covers the view, removes the old field,
 * loads the next one with its sky and lightmaps, lets it settle and uncovers it. The player
 * belongs to the scene and is handed from field to field. The controller also prepares run-wide
 * values on Awake and reacts to the pause menu.
 */
#include "game/playing/playing_scene_controller.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "game/core/audio/audio_ambient_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/game_define.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/parameters/platform_parameter.h"
#include "game/core/pause_manager.h"
#include "game/core/platform/achievement_manager.h"
#include "game/core/project_define.h"
#include "game/core/resource_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/system_manager.h"
#include "game/devices/xr/platform_object_selector.h"
#include "game/devices/xr/xr_camera_controller.h"
#include "game/devices/xr/xr_manager.h"
#include "game/gaze/camera/camera_cancel_action_component.h"
#include "game/gaze/camera/to_camera_mode_action_component.h"
#include "game/gaze/reticle_pointer.h"
#include "game/menus/ui_game_mode_information.h"
#include "game/playing/field/environment_light_settings.h"
#include "game/playing/field/field_controller.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/subtitles_controller.h"

namespace Corvalen {

using namespace Engine;
using Common::FadeManager;
using Common::ResourceManager;
using EngineLibrary::AchievementManager;
using EngineLibrary::AudioManager;
using EngineLibrary::PauseManager;
using EngineLibrary::XR::XRManager;
using Player::PlayerController;
using PlayModeType = ParameterManager::PlayModeType;
using SceneType = GameDefine::SceneType;

namespace {

// Seconds that a new field runs before the fade-in begins.
constexpr float FieldSettleTime = 0.1f;
constexpr float AmbientFadeOutTime = 0.5f;
constexpr float FirstAmbientFadeInTime = 1;
constexpr int WorldInformationSortingOrder = 100;

struct KnownController {
    Ref<PlayingSceneController> instance;
};

Parameter::GameSceneParameter& RunValues() {
    return ParameterManager::Instance().GetGameSceneParameter();
}

/// Only a visit from the opening has the tutorial.
void PrepareTutorial() {
    using Keys = Parameter::GameSceneParameterDefine;
    const auto start = static_cast<SceneType>(RunValues().StartSceneNo());
    const bool isFromOpening = start == SceneType::Opening || start == SceneType::OpeningChat;
    AchievementManager::Instance()->SetIsPlayFromOpening(isFromOpening);
    // One of the two flags is set: a start at Opening gives the tutorial, a start at Noon marks it
    // finished. Awake clears these values, so this has to come after it.
    RunValues().SetUserActionValue(isFromOpening ? Keys::IsPlayTutorial : Keys::IsFinishedInteractiveTutorial, 1);
}

/// A field can end while the camera is raised, and the player would carry its frame and cancel target into the next.
void PutPhoneAway(const Field::FieldController& field) {
    const auto phone = field.PhoneCameraComponent();
    if (phone && phone->CameraCancelObject() && phone->CameraCancelObject()->IsEnable())
        phone->CameraCancelObject()->ResetCamera();
}

/// Opens that time of day in the title's scene select.
void RecordFirstArrival(int sceneNo) {
    Parameter::OptionParameter& options = ParameterManager::Instance().OptionParamter();
    // Compared at the end so that a repeated arrival, which changes nothing, does not write the
    // save again.
    const Parameter::OptionParameter before = options;
    switch (static_cast<SceneType>(sceneNo)) {
        case SceneType::Noon: options.SetIsNoonPlay(true); break;
        case SceneType::Evening: options.SetIsEveningPlay(true); break;
        case SceneType::Night: options.SetIsNightPlay(true); break;
        case SceneType::Ending: options.SetIsMorningPlay(true); break;
        default: break;
    }
    if (options != before) EngineLibrary::SaveManager::Instance()->Save();
}

}  // namespace

PlayingSceneController::PlayingSceneController()
    : audioAmbientController(std::make_unique<EngineLibrary::AudioAmbientController>()) {}

PlayingSceneController::~PlayingSceneController() = default;

Ref<PlayingSceneController> PlayingSceneController::Instance() {
    Ref<PlayingSceneController>& instance = RunWide<KnownController>().instance;
    // The reference is kept run-wide and searched for again whenever it is empty.
    if (!instance) instance = FindObjectOfType<PlayingSceneController>();
    return instance;
}

Ref<Field::FieldController> PlayingSceneController::CurrentField() {
    // Empty without a playing scene, and until its first field has been loaded.
    const auto scene = Instance();
    return scene ? scene->fieldController : nullptr;
}

void PlayingSceneController::Describe(Fields& fields) {
    fields("fieldTransform", fieldTransform);
    fields("playerController", playerController);
    fields("subtitlesController", subtitlesController);
    fields("uiFrontCanvas", uiFrontCanvas);
    fields("environmentLightSettings", environmentLightSettings);
    fields("uiGameModeInformaitonPrefab", uiGameModeInformaitonPrefab);
}

void PlayingSceneController::Awake() {
    const auto system = Common::System::SystemManager::Instance();
    // Boots the system here when that has not happened yet; the rest of the scene works through
    // its managers.
    if (system->IsNeedInitialize()) system->Initialize(Common::GameSceneType::BOOT);

    platformSelector = GetComponent<EngineLibrary::Platform::PlatformObjectSelector>();
    if (platformSelector) {
        platformSelector->InitializeXRObject();
        XRManager::Instance().SetCameraController(platformSelector->CameraController());
    }
    RunValues().ClearUserActionValue();
    ParameterManager::Instance().OptionParamter().SetImageQuality();
    Input::SetMultiTouchEnabled(true);
}

void PlayingSceneController::Update() {
    PauseManager::Instance()->OnUpdate();
    audioAmbientController->Update();
}

void PlayingSceneController::OnDestroy() {
    // The player goes down with the scene, so it is not moved out of the field first.
    CleanSceneField(false);
    if (const auto audio = AudioManager::Instance()) audio->ResetAmbientVolume();
    // The resource manager may already be gone when the scene is destroyed.
    if (!ResourceManager::Instance()) return;
    // The render settings outlast the scene and would keep these loaded.
    RenderSettings::SetLightmaps({});
    RenderSettings::SetSkybox({});
    ReleaseLightMapCache();
    ReleaseSkyboxCache(true);
    audioAmbientController->Release();
}

void PlayingSceneController::Initialize() {
    // CleanSceneField removes only the field it knows through `fieldController`, so objects
    // already under the parent are cleared here.
    for (const auto& leftover : fieldTransform->Children()) Destroy(leftover->GetGameObject());

    PrepareTutorial();
    const int sceneNo = RunValues().CurrentSceneNo();
    // A current scene number of 0 is replaced by that of Tracking; any other is used as it is.
    StartCoroutine(InitializeCoroutine(sceneNo != 0 ? sceneNo : GameDefine::GetSceneNo(SceneType::Tracking)));

    if (const auto pause = PauseManager::Instance()) {
        // The callbacks stay with the pause manager, so they capture a Ref and test it: a call
        // after this controller is destroyed does nothing.
        const Ref<PlayingSceneController> self = this;
        pause->onOpen = [self](bool isWorldSpace) {
            if (self) self->OnOpenPauseWindow(isWorldSpace);
        };
        pause->onClose = [self](bool isWorldSpace) {
            if (self) self->OnClosePauseWindow(isWorldSpace);
        };
        pause->onToTitle = [self] {
            if (self) self->OnChangeToTitle();
        };
        pause->SetCanvasTransform(uiFrontCanvas->GetTransform());
        pause->SetConnectCheckWindowCanvasTransform(uiFrontCanvas->GetTransform());
    }
    // The baseline against which OnClosePauseWindow detects a changed mode.
    prevGameMode = RunValues().CurrentGameMode();
}

// Numbers are handed out in rising order and listed, so two requests in one frame get, for
// example, 4 and 5 and keep their order.
PlayingSceneController::FieldChangeTurn::FieldChangeTurn(PlayingSceneController& scene)
    : scene(scene), number(scene.nextFieldChangeTurn++) {
    scene.fieldChangeTurns.push_back(number);
}

PlayingSceneController::FieldChangeTurn::~FieldChangeTurn() {
    // Removal goes by number because a turn can end while others are still listed, and a number
    // left behind would stay in the list for good.
    std::erase(scene.fieldChangeTurns, number);
}

Routine PlayingSceneController::InitializeCoroutine(int startSceneNo) {
    // Held to the end of the coroutine, so a field change requested during the start waits until
    // the start is over.
    const FieldChangeTurn turn(*this);
    co_await WaitUntil([&] { return turn.IsServed(); });
    co_await LoadSceneField(startSceneNo);
    co_await NextFrame();

    const PlayModeType playMode = ParameterManager::Instance().GetPlayMode();
    // Other play modes, such as Swipe, skip the switch.
    if (playMode == PlayModeType::VR || playMode == PlayModeType::NotVR)
        co_await XRManager::Instance().ChangeVRMode(playMode == PlayModeType::VR, {});

    // The plain skies are kept for the whole visit. Loaded while the start is still covered, they are compiled in the
    // frames that settle the field rather than in the first that the player sees.
    co_await AddSkyboxCache(Field::SkyboxType::Black);
    co_await AddSkyboxCache(Field::SkyboxType::White);
    co_await SettleField();
    if (GameDefine::IsSceneChangeFadeInNeeded(startSceneNo))
        co_await FadeManager::Instance()->FadeIn(StartFadeInTime, BaseProjectDefine::WhiteColor);

    audioAmbientController->PlayAllAmbient(FirstAmbientFadeInTime, true);
    // Here the player becomes interactive even if an event follows, unlike in RunFieldChange.
    playerController->ChangePlayerState(PlayerController::PlayerStateType::Interactive);
    // Set after the fade, because PlayingScene::IsEnter takes it as the end of the entry.
    isSceneInitialized = true;
    PlayEventIfNeed();
}

// Comes before the fade-in, so that the jump of the restarted animations and the field's first
// frames need not be seen.
Routine PlayingSceneController::SettleField() {
    fieldController->RestartAnimation();
    fieldController->DisableEventFlagAnimation();
    co_await WaitForSeconds(FieldSettleTime);
}

Routine PlayingSceneController::LoadSceneField(int sceneNo, Callback onLoaded) {
    // The old field goes before the next is requested, so the two are not in the scene together.
    CleanSceneField(true);

    const std::string address = fmt::format(FieldPrefabPath, sceneNo);
    const auto handle = ResourceManager::Instance()->LoadResourceAsyncByAddress<Template>(address);
    co_await handle;
    // Kept until the next CleanSceneField, since the instantiated field uses the assets behind
    // this handle.
    resourceHandleList.push_back(handle);
    const Ref<GameObject> fieldObject = Instantiate(handle.Result(), fieldTransform);
    fieldController = fieldObject ? fieldObject->GetComponent<Field::FieldController>() : nullptr;
    if (!fieldController) {
        Application::Fail("cannot load the field " + address);
        // Whoever waits would go on to use the field, and to save the arrival.
        co_await WaitUntil([] { return false; });
    }

    // Read before it is overwritten; the rotation reset below needs both ends of the change.
    const int beforeSceneNo = RunValues().CurrentSceneNo();
    RunValues().SetCurrentSceneNo(sceneNo);

    // Sky and lightmaps are in place before the field initializes and before anything fades in.
    co_await InitializeSkybox(fieldController->CurrentSkyboxType());
    co_await InitializeLightmap(fieldController->CurrentSkyboxType());
    co_await fieldController->Initialize(playerController->GetGameObject());

    playerController->SetReceiveGazeReticlePointer(false);
    ResetCameraRotationIfNeeded(beforeSceneNo, sceneNo);
    if (platformSelector) FadeManager::Instance()->SetCamera(platformSelector->CameraController()->GetXRMainCamera());
    // Runs once the field is loaded but before it has settled or faded in.
    if (onLoaded) onLoaded();
}

void PlayingSceneController::CleanSceneField(bool isMovePlayer) {
    const auto resources = ResourceManager::Instance();
    if (!resources) return;

    if (isMovePlayer) {
        // Must come before the field is destroyed, since the phone is reached through it.
        if (fieldController) PutPhoneAway(*fieldController);
        // Moved under the controller so that destroying the field cannot take the player with it.
        playerController->GetTransform()->SetParent(GetTransform());
    }
    for (const auto& handle : resourceHandleList) resources->ReleaseHandle(handle);
    resourceHandleList.clear();
    if (playerController) {
        playerController->ExecGazedActionEventList().clear();
        // A name left over from this field would block every target of the next.
        playerController->ForceGazeObjectNameList().clear();
    }
    if (fieldController) {
        Destroy(fieldController->GetGameObject());
        fieldController->UnloadAssets();
        resources->UnloadUnusedAssets();
    }
}

void PlayingSceneController::ResetCameraRotationIfNeeded(int beforeSceneNo, int sceneNo) {
    const PlayModeType playMode = ParameterManager::Instance().GetPlayMode();
    if (playMode != PlayModeType::NotVR && playMode != PlayModeType::Swipe) return;

    const auto& pairs = Parameter::PlatformParameter::ResetCameraRotationSceneNoDictionary;
    // The table maps a scene to the one successor that resets the view. If it paired 3 with 4,
    // going from 3 to 4 would reset and from 3 to 5 would not.
    const auto pair = pairs.find(beforeSceneNo);
    if (pair == pairs.end() || pair->second != sceneNo) return;
    if (const auto rig = XRManager::Instance().CameraController()) rig->ResetCameraRotation();
}

void PlayingSceneController::ChangeSceneField(int sceneNo, float fadeoutTime, float waitTime, float fadeinTime,
                                              Color color, Callback onFinished) {
    StartCoroutine(RunFieldChange(sceneNo, fadeoutTime, waitTime, fadeinTime, color, std::move(onFinished)));
}

Routine PlayingSceneController::ChangeSceneFieldCoroutine(int sceneNo, float fadeoutTime, float waitTime,
                                                          float fadeinTime, Color color, Callback onFinished) {
    // The caller's host may outlive the scene, and the change must not.
    co_await StartCoroutine(RunFieldChange(sceneNo, fadeoutTime, waitTime, fadeinTime, color, std::move(onFinished)));
}

Routine PlayingSceneController::RunFieldChange(int sceneNo, float fadeoutTime, float waitTime, float fadeinTime,
                                               Color color, Callback onFinished) {
    // Two changes at once would each load a field, and the first would stay in the scene.
    const FieldChangeTurn turn(*this);
    co_await WaitUntil([&] { return turn.IsServed(); });

    const auto fades = FadeManager::Instance();
    audioAmbientController->StopAmbient(sceneNo, AmbientFadeOutTime);
    // A negative time skips the fade but not the wait below, while 0 still calls FadeOut.
    if (fadeoutTime >= 0) co_await fades->FadeOut(fadeoutTime, color);
    co_await WaitForSeconds(waitTime);

    co_await LoadSceneField(sceneNo);
    co_await NextFrame();
    co_await SettleField();

    // The volume is restored before the new ambience starts, so a change made in the last field
    // does not affect it.
    AudioManager::Instance()->ResetAmbientVolume();
    audioAmbientController->PlayAllAmbient(fadeinTime, true);
    if (fadeinTime >= 0) {
        fades->DisableBackFade();
        co_await fades->FadeIn(fadeinTime, color);
    }
    // The turn is still held here, so another change requested from the callback waits until this
    // one has finished its event, save and achievement steps.
    if (onFinished) onFinished();

    // With an event the player's state is left as it is; without one, control is given back here.
    if (!PlayEventIfNeed()) {
        playerController->ChangePlayerState(PlayerController::PlayerStateType::Interactive);
        playerController->SetActionState(PlayerController::ActionStateType::None);
    }
    RecordFirstArrival(sceneNo);
    AchievementManager::Instance()->UnlockGameProgress(sceneNo);
}

bool PlayingSceneController::PlayEventIfNeed() {
    if (!fieldController || !fieldController->IsRegistFirstEvent()) return false;
    // Hosted by the field rather than the scene, so the event ends if its field is destroyed.
    fieldController->StartCoroutine(fieldController->PlayEventCoroutine());
    return true;
}

void PlayingSceneController::SetEnvironmentLight(Field::SkyboxType skyboxType) {
    if (environmentLightSettings) environmentLightSettings->SetEnvironmentLight(skyboxType);
}

void PlayingSceneController::OnOpenPauseWindow(bool isWorldSpace) {
    subtitlesController->SetTextVisible(false);
    playerController->SetEnableUICameraFocus(false);
    if (uiGameModeInformaiton) Destroy(uiGameModeInformaiton->GetGameObject());
    // Remembered for ShowGameModeInformation, which places its panel where the menu was.
    if (isWorldSpace) pauseMenuTransform = PauseManager::Instance()->PauseMenuWindowTransform();
}

void PlayingSceneController::OnClosePauseWindow(bool isWorldSpace) {
    playerController->GetReticlePointer()->SetReticle(nullptr, false);
    playerController->SetEnableUICameraFocus(true);
    subtitlesController->SetTextVisible(true);

    const auto gameMode = RunValues().CurrentGameMode();
    // A menu opened and closed without a mode change shows nothing.
    if (gameMode != prevGameMode) ShowGameModeInformation(isWorldSpace);
    prevGameMode = gameMode;
}

void PlayingSceneController::ShowGameModeInformation(bool isWorldSpace) {
    // A panel that is still showing is replaced, so two do not overlap.
    if (uiGameModeInformaiton) Destroy(uiGameModeInformaiton->GetGameObject());
    const Ref<GameObject> panel = Instantiate(uiGameModeInformaitonPrefab, uiFrontCanvas->GetTransform());
    if (!panel) return;

    if (isWorldSpace) {
        const auto canvas = panel->AddComponent<Canvas>();
        // Without its own sorting the panel would take its order from the parent canvas.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(WorldInformationSortingOrder);
        // The panel hangs under the front canvas, so its world position and rotation are set to
        // match the menu's; the scale is copied as a local value.
        if (pauseMenuTransform) {
            panel->GetTransform()->SetPosition(pauseMenuTransform->Position());
            panel->GetTransform()->SetRotation(pauseMenuTransform->Rotation());
            panel->GetTransform()->SetLocalScale(pauseMenuTransform->LocalScale());
        }
    }
    uiGameModeInformaiton = panel->GetComponent<UIGameModeInformation>();
    uiGameModeInformaiton->View();
}

void PlayingSceneController::OnChangeToTitle() {
    playerController->SetReceiveGazeReticlePointer(false);
}

}  // namespace Corvalen
