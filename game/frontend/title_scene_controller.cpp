/*
 * Creates the title from one of two templates, wires its windows and swaps one kind for the other
 * on demand. A build goes from BeginBuild, which sets the mode and the camera, through the field
 * in 3D, to SetUpWindows, which gives the windows what they share and opens the start window.
 * Initialize starts the first build and ChangeCamera the later ones; the start title type in the
 * run's values decides which window opens. The pause manager's callbacks remove and show the game
 * mode banner, and StartOPPhoneMessage hands over to the opening chat.
 */
#include "game/frontend/title_scene_controller.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/game_define.h"
#include "game/core/pause_manager.h"
#include "game/core/resource_manager.h"
#include "game/core/system_manager.h"
#include "game/devices/xr/xr_camera_controller.h"
#include "game/frontend/shortcuts.h"
#include "game/frontend/title_field_controller.h"
#include "game/frontend/title_phone_message.h"
#include "game/frontend/title_window.h"
#include "game/frontend/windows/title_vr_guidance.h"
#include "game/menus/generic_cursor.h"
#include "game/menus/list_select_window_manager.h"
#include "game/menus/ui_game_mode_information.h"
#include "game/playing/field/environment_light_settings.h"
#include "game/playing/player/player_ui_canvas_controller.h"

namespace Corvalen {

using namespace Engine;
using namespace Common;
using namespace Frontend;
using EngineLibrary::PauseManager;

namespace {

constexpr float CameraChangeFadeTime = 1;

void Report(const TitleSceneController::CheckAction& checkAction, bool succeeded) {
    if (checkAction) checkAction(succeeded);
}

}  // namespace

void TitleSceneController::Describe(Fields& fields) {
    fields("titleVRCamera", titleVRCamera);
    fields("worldCameraObj", worldCameraObj);
    fields("cameraController", cameraController);
    fields("uiCanvasController", uiCanvasController);
    fields("playerRoot", playerRoot);
    fields("uiRoot", uiRoot);
    fields("uiFrontCanvas", uiFrontCanvas);
    fields("titleWindow", titleWindow);
    fields("title3DWindow", title3DWindow);
    fields("fieldTransform", fieldTransform);
    fields("uiWindowPos", uiWindowPos);
    fields("environmentLightSettings", environmentLightSettings);
    fields("fromReturnFadeTime", fromReturnFadeTime);
    fields("uiGameModeInformaitonPrefab", uiGameModeInformaitonPrefab);
}

void TitleSceneController::Awake() {
    const auto system = System::SystemManager::Instance();
    if (system->IsNeedInitialize()) system->Initialize(GameSceneType::TITLE);
    Input::SetMultiTouchEnabled(false);
}

void TitleSceneController::Initialize() {
    // BeginBuild clears the list too, but it does not run when CameraModeSelect gives None.
    ListSelectWindowManager::Instance()->ClearList();
    StartCoroutine(InitializeCoroutine());
    if (const auto pause = PauseManager::Instance()) {
        // The pause manager may keep these callbacks longer than this component lives, so each
        // tests its reference before using it.
        pause->onOpen = [self = Ref(this)](bool) {
            if (self) self->RemoveGameModeBanner();
        };
        pause->onClose = [self = Ref(this)](bool) {
            if (self) self->AnnounceGameMode();
        };
        pause->onToTitle = nullptr;
    }
    // Resets the remembered mode together with the run's, so AnnounceGameMode sees a change only
    // once the mode has left Normal.
    prevGameMode = Parameter::GameSceneParameter::GameMode::Normal;
    RunValues().SetCurrentGameMode(prevGameMode);
}

Routine TitleSceneController::InitializeCoroutine() {
    XRManager& xr = XRManager::Instance();
    if (const CameraMode wanted = CameraModeSelect(); wanted != CameraMode::None) {
        auto code = XRManager::ErrorCode::Success;
        co_await xr.ChangeVRMode(wanted == CameraMode::World, [&](XRManager::ErrorCode result) { code = result; });
        // Whichever way the switch failed, the flat title is better than none.
        if (wanted == CameraMode::World && code == XRManager::ErrorCode::Success) {
            co_await Create3DTitle({});
            cameraController->Initialize();
        } else {
            co_await Create2DTitle({});
        }
    }
    xr.SetCameraController(cameraController);
    RunValues().SetCurrentSceneNo(0);
    currentWindowType = RunValues().StartTitleType();
    co_await NextFrame();
    // TitleScene::IsEnter waits for this, so it is set after the build and one frame more.
    isInitialized = true;
}

TitleSceneController::CameraMode TitleSceneController::CameraModeSelect() {
    return IsCardboard() ? CameraMode::Screen : CameraMode::None;
}

void TitleSceneController::BeginBuild(CameraMode buildMode) {
    ListSelectWindowManager::Instance()->ClearList();
    // Set before the windows exist, for SetUpWindows and the windows' IsWorldMode both read it.
    mode = buildMode;
    FadeManager::Instance()->SetCamera(titleVRCamera);
    // The flat title needs neither a sky nor the quality level's multisampling, and both are dear to draw.
    titleVRCamera->SetSamples(mode == CameraMode::World ? 0 : 1);
    titleVRCamera->SetClearFlags(mode == CameraMode::World ? CameraClearFlags::Skybox : CameraClearFlags::SolidColor);
}

Routine TitleSceneController::Create2DTitle(CheckAction checkAction) {
    BeginBuild(CameraMode::Screen);
    if (fieldController) Destroy(fieldController->GetGameObject());

    titleWindowObj = Instantiate(titleWindow, uiRoot);
    const bool isBuilt = SetUpWindows(titleWindowObj);
    Report(checkAction, isBuilt);
    if (!isBuilt) co_return;
    co_await NextFrame();
    ListSelectWindowManager::Instance()->SetCanInput(true);
}

Routine TitleSceneController::Create3DTitle(CheckAction checkAction) {
    BeginBuild(CameraMode::World);
    co_await LoadField();
    SetEnvironmentLight();

    title3DWindowObj = Instantiate(title3DWindow, uiRoot);
    if (title3DWindowObj) title3DWindowObj->GetTransform()->SetLocalPosition(uiWindowPos);
    const bool isBuilt = SetUpWindows(title3DWindowObj);
    Report(checkAction, isBuilt);
    if (isBuilt) ListSelectWindowManager::Instance()->SetCanInput(true);
}

Routine TitleSceneController::LoadField() {
    const auto source = ResourceManager::Instance()->LoadResourceAsyncByAddress<Template>(FieldPrefabPath);
    co_await source;
    const auto field = Instantiate(source.Result(), fieldTransform);
    fieldController = field ? field->GetComponent<TitleFieldController>() : nullptr;
    // Without this component the sky and the player root stay as they were, and the build goes on.
    if (!fieldController) co_return;
    co_await fieldController->Initialize();
    // Local values are copied, so the two places coincide in the world only if both parents have
    // the same frame.
    playerRoot->SetLocalPosition(fieldController->PlayerRoot()->LocalPosition());
    playerRoot->SetLocalRotation(fieldController->PlayerRoot()->LocalRotation());
}

bool TitleSceneController::SetUpWindows(const Ref<GameObject>& instance) {
    const auto title = instance ? instance->GetComponent<TitleWindow>() : nullptr;
    if (!title) return false;

    const Ref<Transform> canvasTransform = title->UICanvas()->GetTransform();
    if (!IsCardboard()) {
        if (cursor) cursor->Release();
        cursor = GenericCursor::Create(canvasTransform);
    }
    if (const auto pause = PauseManager::Instance()) {
        pause->SetCanvasTransform(canvasTransform);
        pause->SetConnectCheckWindowCanvasTransform(uiFrontCanvas->GetTransform());
    }
    titleVRGuidance = title->GetTitleVRGuidance();
    titleCanvasGroup = title->TitleCanvasGroup();
    title->UICanvasRaycaster()->SetEnabled(mode == CameraMode::Screen);
    for (const auto& canvas : instance->GetComponentsInChildren<Canvas>(true)) canvas->SetWorldCamera(titleVRCamera);

    Ref<TitleWindowBase> startWindow;
    // The windows' opening coroutines wait for the controller. This loop never suspends, so by the
    // time they go on, the animator, the names and the cursor are set too.
    for (const auto& window : instance->GetComponentsInChildren<TitleWindowBase>()) {
        window->SetBaseAnimator(title->GetAnimator());
        window->SetBaseOpenAnimName(title->OpenAnimName());
        window->SetBaseDefaultAnimName(title->DefaultAnimName());
        window->SetBaseCloseAnimName(title->CloseAnimName());
        window->SetTitleController(this);
        window->SetCursor(cursor);

        const bool isStart = window->WindowType() == RunValues().StartTitleType();
        if (isStart) startWindow = window;
        // In 3D the start window is enabled anew, now that it can see the camera mode.
        if (!isStart || mode == CameraMode::World) window->Hide();
    }
    // If no window has the start type, all are hidden by now, and the title still counts as built.
    if (startWindow) startWindow->Show();
    return true;
}

// Bars leaving 3D on Oculus and leaving the flat title on Cardboard. Other pairs pass: Cardboard
// in World may go to Screen, for example.
bool TitleSceneController::CanChangeCameraMode() const {
    return !(mode == CameraMode::World && IsOculus()) && !(mode == CameraMode::Screen && IsCardboard());
}

Routine TitleSceneController::ChangeCamera(CheckAction checkAction) {
    if (isPushed) co_return Report(checkAction, false);
    isPushed = true;
    co_await FadeManager::Instance()->FadeOut(CameraChangeFadeTime);
    // Sent once the screen is dark and before the outcome is known: a good change reports false
    // here and true at the end.
    Report(checkAction, false);

    bool isBuilt = false;
    if (CanChangeCameraMode()) {
        // SetUpWindows opens the window of this type, so the new title shows the one that was
        // open.
        RunValues().SetStartTitleType(currentWindowType);
        const bool toWorld = mode != CameraMode::World;
        auto code = XRManager::ErrorCode::Success;
        co_await XRManager::Instance().ChangeVRMode(toWorld, [&](XRManager::ErrorCode result) { code = result; });
        if (code == XRManager::ErrorCode::Success) {
            // The build overwrites only the member of its own kind, so the old title stays
            // reachable here. It is destroyed only after the new one is built; on failure it is
            // kept.
            const Ref<GameObject> old = toWorld ? titleWindowObj : title3DWindowObj;
            const CheckAction keep = [&](bool result) { isBuilt = result; };
            co_await (toWorld ? Create3DTitle(keep) : Create2DTitle(keep));
            if (isBuilt) Destroy(old);
        }
    }
    isPushed = false;
    Report(checkAction, isBuilt);
    // Reached on failure and refusal too; otherwise the screen would stay faded out.
    co_await FadeManager::Instance()->FadeIn(CameraChangeFadeTime);
}

void TitleSceneController::SetEnvironmentLight() {
    environmentLightSettings->SetEnvironmentLight(Field::SkyboxType::Noon);
}

Routine TitleSceneController::RaiseCanvasAlpha() {
    // The step is taken once from the first frame and kept. With a fade time of 0.1, a frame of
    // 0.025 and a starting alpha of 0, it is 0.25: the loop sets 0.25, 0.5 and 0.75, and the line
    // after it sets 1. A fade time of 0 gives a step of 1, which skips the loop.
    const float rate = fromReturnFadeTime > 0 ? Time::DeltaTime() / fromReturnFadeTime : 1;
    // A first frame of zero length gives a step of 0; the test on it prevents an endless loop.
    for (float alpha = titleCanvasGroup->Alpha() + rate; alpha < 1 && rate > 0; alpha += rate) {
        titleCanvasGroup->SetAlpha(alpha);
        co_await NextFrame();
    }
    titleCanvasGroup->SetAlpha(1);
}

void TitleSceneController::StartOPPhoneMessage() {
    RunValues().SetStartSceneNo(GameDefine::GetSceneNo(GameDefine::SceneType::Opening));
    RunValues().SetCurrentSceneNo(0);
    const auto chat = Instantiate(ResourceManager::Instance()->LoadResource<Template>(OPChatPrefabPath));
    chat->GetComponent<TitlePhoneMessage>()->StartOPPhoneMessage(
        mode, uiCanvasController->GetTransform(), [self = Ref(this)] { self->ShowVRGuidance(); },
        uiFrontCanvas->GetTransform());
}

void TitleSceneController::ShowVRGuidance() {
    if (!titleWindowObj) return;
    for (const auto& window : titleWindowObj->GetComponentsInChildren<TitleWindowBase>()) SetShown(window, false);
    // Shown after the loop, which would hide it again if it were among those windows.
    SetShown(titleVRGuidance, true);
}

void TitleSceneController::RemoveGameModeBanner() {
    if (uiGameModeInformaiton) Destroy(uiGameModeInformaiton->GetGameObject());
}

void TitleSceneController::AnnounceGameMode() {
    const auto gameMode = RunValues().CurrentGameMode();
    // The exchange stores the new mode and yields the old one, so each change is announced once:
    // closing the menu after Normal became another mode shows a banner, and closing it again
    // without a change returns here.
    if (std::exchange(prevGameMode, gameMode) == gameMode) return;
    RemoveGameModeBanner();
    uiGameModeInformaiton =
        Instantiate(uiGameModeInformaitonPrefab, uiFrontCanvas->GetTransform())->GetComponent<UIGameModeInformation>();
    uiGameModeInformaiton->View();
}

}  // namespace Corvalen
