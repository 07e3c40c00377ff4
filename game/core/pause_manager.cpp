/*
 * Runs the pause menu and the check for a missing headset, which both hold the game by setting the
 * time scale to 0 and pausing audio types. A request flag leads through `OnUpdate()` to the menu,
 * whose actions close it or fade out to the title. The headset check leaves the headset view,
 * closes an open menu and shows a pop-up that leads to another try at the device. Both paths share
 * `isPause`, the time scale and the audio bits, so the order in which their coroutines set these
 * matters.
 */
#include "game/core/pause_manager.h"

#include "engine/assets/template.h"
#include "engine/base/time.h"
#include "game/core/audio/audio_ambient_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/game_define.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/resource_manager.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/devices/xr/xr_manager.h"
#include "game/menus/generic_pop_up.h"
#include "game/playing/pause/pause_menu_window.h"
#include "game/playing/pause/pause_window_controller.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/playing_scene_controller.h"

using namespace Engine;
using namespace Common;

namespace Corvalen::EngineLibrary {
namespace {

using AudioTypeBit = AudioManager::AudioTypeBit;
using XR::XRManager;

constexpr float ToTitleFadeTime = 1;

void LetReticleServeMenu(bool serves) {
    if (const auto player = Player::PlayerController::Instance()) player->SetSystemReceiveGazeReticlePointer(serves);
}

}  // namespace

void PauseManager::Initialize() {
    const auto source = ResourceManager::Instance()->LoadResource<Template>(PauseWindowPrefabPath);
    // If the prefab gives no window, `pauseWindowController` stays null, so its users here test it
    // first.
    if (const auto window = Instantiate(source, GetTransform())) {
        window->GetTransform()->SetPosition({});
        window->GetTransform()->SetRotation(IdentityRotation);
        pauseWindowController = window->GetComponent<ModelController::PauseWindowController>();
    }
    existStick2DCount = 0;
}

void PauseManager::OnUpdate() {
    // Judged before the flag is cleared, because `CheckPause()` reads it. Clearing ahead of the
    // early return keeps a request refused during a fade from being served once the fade ends.
    const bool isServed = CheckPause();
    isCardboardCloseButton = false;
    if (!isServed) return;
    if (!isPause) {
        OpenPauseWindow();
    } else if (pauseMenuWindow) {
        // While paused, a request goes to the menu's own close button. A pause without a menu
        // ignores it.
        pauseMenuWindow->PushCloseButton();
    }
}

bool PauseManager::CheckPause() const {
    return isCardboardCloseButton && pauseEnable && CheckConnectCheck();
}

bool PauseManager::CheckConnectCheck() const {
    // A fade never stands in the way of closing the menu.
    const auto fades = FadeManager::Instance();
    if (!isPause && (fades->IsFading() || fades->IsEnableFade())) return false;
    return GameSceneManager::Instance()->SceneState() == GameSceneManager::SceneStateType::DEFAULT;
}

bool PauseManager::IsPauseWindowOpenFinished() const {
    return pauseMenuWindow && pauseMenuWindow->IsOpenFinished();
}

Ref<Transform> PauseManager::PauseMenuWindowTransform() const {
    return pauseMenuWindow ? pauseMenuWindow->GetTransform() : nullptr;
}

void PauseManager::OpenPauseWindow() {
    OpenPauseWindow([this] { ToTitleFromPauseWindow(); }, [this] { ClosePauseWindow(); });
}

void PauseManager::OpenPauseWindow(std::function<void()> okButtonEvent, std::function<void()> cancelButtonEvent,
                                   std::string_view, std::string_view, std::string_view, std::string_view) {
    if (pauseMenuWindow || !canvasTransform) return;
    pauseMenuWindow = PauseMenuWindow::Create(canvasTransform);
    if (!pauseMenuWindow) return;

    pauseMenuWindow->SetOnOKAction(WithCollidersOff(std::move(okButtonEvent)));
    pauseMenuWindow->SetOnCancelAction(WithCollidersOff(std::move(cancelButtonEvent)));
    pauseMenuWindow->SetCanSelectMouse(true);
    pauseMenuWindow->SetCanGazedDecision(false);
    pauseMenuWindow->SetAcceptInputDuringFading(true);
    pauseMenuWindow->SetButtonColorAnimEnable(true);
    if (pauseWindowController) pauseWindowController->SetIsFollowZ(false);
    // Listeners run before this opening stops time and sets `isPause`.
    if (onOpen) onOpen(false);

    Pause();
    LetReticleServeMenu(true);
}

// Turns the button colliders off before running the action, so that they are already off while the
// menu closes. An empty action stays empty, since a wrapper around it would look callable and
// throw when called.
std::function<void()> PauseManager::WithCollidersOff(std::function<void()> action) {
    if (!action) return {};
    return [controller = pauseWindowController, action = std::move(action)] {
        if (controller) controller->SetButtonColliderEnable(false);
        action();
    };
}

void PauseManager::ClosePauseWindow() {
    // The menu still exists while its close animation plays, so a second call can arrive then.
    // Without this test it would play the animation and call `onClose` twice.
    if (!isClosing) StartCoroutine(ClosePauseWindowCoroutine());
}

Routine PauseManager::ClosePauseWindowCoroutine() {
    isClosing = true;
    AudioUnPause();
    // Time and sound resume before the animation is awaited, but `isPause` stays true until after
    // `onClose`, so a request in between cannot open a new menu.
    Time::SetTimeScale(1);
    LetReticleServeMenu(false);

    co_await WaitForMenuToClose();

    if (onClose) onClose(false);
    isClosing = false;
    isPause = false;
}

Routine PauseManager::WaitForMenuToClose() {
    if (pauseMenuWindow) {
        co_await pauseMenuWindow->PlayCloseAnimationCoroutine();
    } else {
        // Gives up one frame even without a menu, so the caller's remaining steps do not run at
        // once.
        co_await NextFrame();
    }
}

void PauseManager::ToTitleFromPauseWindow() {
    StartCoroutine(ToTitleCoroutine());
}

// Time stays held until the menu has closed. Then the music stops over the same length as the
// fade-out, and the fade's callback requests the title.
Routine PauseManager::ToTitleCoroutine() {
    isReturnToTitle = true;
    co_await WaitForMenuToClose();

    Time::SetTimeScale(1);
    AudioManager::Instance()->StopBGM(ToTitleFadeTime);
    FadeManager::Instance()->StartFadeOut(ToTitleFadeTime, FadeManager::Priority::High, [this] { RequestTitle(); });
}

void PauseManager::RequestTitle() {
    isPause = false;
    isReturnToTitle = false;
    auto& run = ParameterManager::Instance().GetGameSceneParameter();
    // Written ahead of `ChangeScene()`, so the title's starting window and skipped logo animation
    // are already set when the change is requested.
    run.SetStartTitleType(TitleWindowType::Top);
    run.SetIsPlayTitleLogoAnim(false);
    GameSceneManager::Instance()->ChangeScene(GameSceneType::TITLE, GameSceneManager::SceneFadeInType::Black,
                                              ToTitleFadeTime);

    // What was paused is stopped, not resumed.
    AudioManager::Instance()->RefreshPauseBit();
    // Runs while the menu still exists; it is destroyed just after.
    if (onToTitle) onToTitle();
    if (pauseMenuWindow) pauseMenuWindow->Destroy();
    if (const auto playing = PlayingSceneController::Instance()) {
        playing->GetAudioAmbientController().StopAmbient(SkyboxTypeBit::None, 0);
    }
    AudioManager::Instance()->StopAllVoice(0);
}

void PauseManager::Pause() {
    Time::SetTimeScale(0);
    AudioPause();
    isPause = true;
}

void PauseManager::UnPause() {
    Time::SetTimeScale(1);
    AudioUnPause();
    isPause = false;
    // Ends the headset check as well, so `OnConnectCheckUpdate()` may start a new one.
    isConnectCheck = false;
}

void PauseManager::AudioPause() {
    AudioManager::Instance()->Pause(static_cast<AudioTypeBit>(GetControlAudioTypeBit()));
}

void PauseManager::AudioUnPause() {
    AudioManager::Instance()->UnPause(static_cast<AudioTypeBit>(GetControlAudioTypeBit()));
}

// Music joins the three fixed types only if the scene asks for it and a playing controller exists.
// The bits are worked out anew for pausing and resuming, so a scene change in between can make the
// two sets differ.
int PauseManager::GetControlAudioTypeBit() const {
    constexpr auto Always = AudioTypeBit::Ambient | AudioTypeBit::Voice | AudioTypeBit::PlayerVoice;
    const int sceneNo = ParameterManager::Instance().GetGameSceneParameter().CurrentSceneNo();
    const bool holdsMusic = GameDefine::IsStopBGMOnPause(sceneNo) && PlayingSceneController::Instance();
    return static_cast<int>(holdsMusic ? Always | AudioTypeBit::Bgm : Always);
}

void PauseManager::OnConnectCheckUpdate() {
    auto& xr = XRManager::Instance();
    if (!xr.IsVRMode() || ParameterManager::Instance().GetPlayMode() != ParameterManager::PlayModeType::VR) return;
    // `StartConnectCheckWindow()` raises `isConnectCheck`, which keeps the following frames from
    // starting a second check.
    if (CheckConnectCheck() && !xr.IsConnectedHMDDevice() && !isConnectCheck) StartCoroutine(StartConnectCheckWindow());
}

Routine PauseManager::StartConnectCheckWindow() {
    isConnectCheck = true;
    // The view switches in scaled time.
    Time::SetTimeScale(1);
    co_await XRManager::Instance().ChangeVRMode(false, {});
    // Awaited, so that its reset of `isPause` comes before the pop-up pauses the game again. Run
    // side by side, the late reset would undo that pause.
    if (pauseMenuWindow) co_await ClosePauseWindowCoroutine();
    OpenConnectCheckWindow();
}

void PauseManager::OpenConnectCheckWindow() {
    connectCheckWindow = GenericPopUp::Create(connectCheckWindowCanvasTransform, GenericPopUp::OutAreaEventType::None,
                                              [this] { StartCoroutine(CloseConnectCheckWindowCoroutine()); });
    // Without a pop-up there is no button to end the check, so it ends here and the game is
    // released.
    if (!connectCheckWindow) return FinishedConnectCheckWindow();
    connectCheckWindow->SetTextID("UI0_0601", "UI0_9006", "UI0_0623");
    Pause();
}

Routine PauseManager::CloseConnectCheckWindowCoroutine() {
    if (connectCheckWindow) co_await connectCheckWindow->PlayCloseAnimationCoroutine();
    co_await ConnectCheckCoroutine();
}

Routine PauseManager::ConnectCheckCoroutine() {
    // Both steps report into this one value. It starts as `Success`, so a step that never calls
    // back counts as successful.
    auto result = XRManager::ErrorCode::Success;
    const auto keepResult = [&result](XRManager::ErrorCode code) { result = code; };
    Time::SetTimeScale(1);
    co_await XRManager::Instance().LoadDevice(keepResult);
    if (result == XRManager::ErrorCode::Success) co_await XRManager::Instance().ChangeVRMode(true, keepResult);

    if (result == XRManager::ErrorCode::Success) {
        FinishedConnectCheckWindow();
    } else {
        // Closing the new pop-up leads back to this coroutine, so the tries repeat until both
        // steps succeed.
        OpenConnectCheckWindow();
    }
}

void PauseManager::FinishedConnectCheckWindow() {
    connectCheckWindow = nullptr;
    UnPause();
}

}  // namespace Corvalen::EngineLibrary
