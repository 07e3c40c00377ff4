/*
 * Turns the state of the left mouse button into button presses, and runs the viewer overlay's
 * close and switch buttons. Each Update takes at most one of press, hold, release and the back
 * key. Press finds the target by raycast and stores it, Hold and Release work on what was stored,
 * and Release clears it. A press that meets no button brings up the close button, whose countdown
 * and fade-out CloseView drives at the end of the same Update.
 */
#include "game/devices/xr_touch_input_module.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/pause_manager.h"
#include "game/devices/input/input_manager.h"
#include "game/devices/xr/xr_camera_controller.h"
#include "game/devices/xr/xr_manager.h"
#include "game/menus/list_select_window.h"
#include "game/menus/ui_button_component.h"

namespace Corvalen::EngineLibrary::XR {

using namespace Engine;

namespace {

// A full fade takes about 20 frames, whatever the frame rate.
constexpr float FadeStep = 0.05f;  ///< Alpha a frame.

Routine Fade(Ref<CanvasGroup> group, float alpha, float target) {
    while (group) {
        alpha = MoveTowards(alpha, target, FadeStep);
        group->SetAlpha(alpha);
        if (alpha == target) break;
        co_await NextFrame();
    }
}

}  // namespace

void XRTouchInputModule::Start() {
    pointer = PointerEventData(EventSystem::Current());
    StartCoroutine(InitializeCoroutine());
}

Routine XRTouchInputModule::InitializeCoroutine() {
    // On other devices cardboardCloseButton stays empty, and CloseView then does nothing.
    if (XRManager::Instance().TargetDevice() != XRManager::TargetXRDevice::Cardboard) co_return;
    co_await WaitUntil(ViewerOverlay::Instance);
    const Ref<ViewerOverlay> overlay = ViewerOverlay::Instance();
    const auto listen = [this](const Ref<Button>& button, void (XRTouchInputModule::*listener)()) {
        // Listeners left from before are dropped, so that a click runs only the one added here.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(this, [this, listener] { (this->*listener)(); });
    };
    listen(overlay->SwitchVRButton(), &XRTouchInputModule::SwitchVRMode);
    cardboardCloseButton = overlay->CloseButton();
    closeButtonCanvasGroup = cardboardCloseButton->GetComponent<CanvasGroup>();
    listen(cardboardCloseButton, &XRTouchInputModule::OnClickCloseButton);
}

void XRTouchInputModule::Update() {
    const Ref<InputManager> input = InputManager::Instance();
    // The press is tested before the held state, so the frame of the press runs Press alone and
    // Hold starts with the next one.
    if (input->GetMouseLButtonDown()) {
        Press();
    } else if (input->GetMouseLButton()) {
        Hold();
    } else if (input->GetMouseLButtonUp()) {
        Release();
    } else if (Input::GetKeyDown(KeyCode::Escape)) {
        ViewCloseButton();
        OnClickCloseButton();
    }
    // From the press on, since the rig may take its step before this one.
    if (const auto& rig = XRManager::Instance().CameraController()) rig->SetCanSwipeUpdate(!isPushedUIButton);
    // Comes after the input, so a close button called up above is made active in this same frame.
    CloseView();
    isOnClickCloseButton = false;
}

Ref<Button> XRTouchInputModule::ButtonAt(Vector2 position) {
    const Ref<EventSystem> eventSystem = EventSystem::Current();
    if (!eventSystem) return {};
    pointer.position = position;
    eventSystem->RaycastAll(pointer, results);
    for (const RaycastResult& result : results) {
        // The button test comes first, so a button on the blocking object itself still counts. An
        // object that is neither lets the touch through to the next result.
        if (Ref<Button> button = result.gameObject->GetComponent<Button>()) return button;
        if (Common::ListSelectWindow::StopsTouch(result.gameObject)) break;
    }
    return {};
}

void XRTouchInputModule::Press() {
    targetButton = ButtonAt(Input::MousePosition());
    if (!targetButton) return ViewCloseButton();
    // The results are those of the ButtonAt call above and can't be empty once it has found a
    // button. If something else, such as a label, lies over the button, its event trigger is left
    // out.
    const bool isTopmost = results.front().gameObject == targetButton->GetGameObject();
    eventTrigger = isTopmost ? targetButton->GetComponent<EventTrigger>() : nullptr;
    if (ParameterManager::Instance().GetPlayMode() == ParameterManager::PlayModeType::Swipe) {
        targetUIButton = targetButton->GetComponent<Common::UIButtonComponent>();
        // Update passes this on to the rig, so a drag that began on such a button doesn't swipe
        // the view.
        isPushedUIButton = static_cast<bool>(targetUIButton);
    }
}

void XRTouchInputModule::Hold() {
    PointerEventData data(EventSystem::Current());
    // Sent in every frame of the hold, not just once.
    if (eventTrigger) eventTrigger->OnPointerDown(data);
    if (targetButton) targetButton->OnPointerDown(data);
}

void XRTouchInputModule::Release() {
    isPushedUIButton = false;
    PointerEventData data(EventSystem::Current());
    // Sliding off the button before letting go cancels the click, but the pointer-up below is
    // still sent. The references are tested again there because a click may destroy its own
    // button.
    if (targetButton && ButtonAt(Input::MousePosition()) == targetButton) targetButton->OnPointerClick(data);
    if (eventTrigger) eventTrigger->OnPointerUp(data);
    if (targetButton) targetButton->OnPointerUp(data);
    targetButton = nullptr;
    targetUIButton = nullptr;
    eventTrigger = nullptr;
}

void XRTouchInputModule::ViewCloseButton() {
    if (XRManager::Instance().IsVRMode()) return;
    // A tap while the countdown runs only restarts the five seconds. Otherwise a running fade-out
    // is stopped first, since two fades would both write the same alpha.
    if (closeButtonRemainingTime <= 0) {
        closeButtonFadeOut.Stop();
        StartCoroutine(FadeInCloseButton());
    }
    closeButtonRemainingTime = CloseButtonViewTime;
}

void XRTouchInputModule::OnClickCloseButton() {
    PauseManager::Instance()->SetIsCardboardCloseButton(true);
}

void XRTouchInputModule::SwitchVRMode() {
    XRManager& xr = XRManager::Instance();
    if (!xr.IsChangingVRMode()) StartCoroutine(xr.ChangeVRMode(!xr.IsVRMode()));
}

void XRTouchInputModule::CloseView() {
    if (!cardboardCloseButton) return;
    GameObject& button = *cardboardCloseButton->GetGameObject();
    // In the headset view the button stays fully visible. The countdown rests meanwhile, and if it
    // was already spent, the fade-out starts with the first Update after leaving.
    if (XRManager::Instance().IsVRMode()) {
        if (closeButtonCanvasGroup) closeButtonCanvasGroup->SetAlpha(1);
        button.SetActive(true);
        return;
    }
    closeButtonRemainingTime = std::max(closeButtonRemainingTime - Time::DeltaTime(), 0.0f);
    // While a fade-out runs, its handle keeps a second one from starting; once it is done, the
    // button is inactive.
    if (closeButtonRemainingTime > 0)
        button.SetActive(true);
    else if (button.ActiveSelf() && !closeButtonFadeOut)
        closeButtonFadeOut = StartCoroutine(FadeOutCloseButton());
}

Routine XRTouchInputModule::FadeInCloseButton() {
    return Fade(closeButtonCanvasGroup, 0, 1);
}

Routine XRTouchInputModule::FadeOutCloseButton() {
    co_await Fade(closeButtonCanvasGroup, 1, 0);
    // An invisible button would still take touches, so its object is switched off after the fade.
    if (cardboardCloseButton) cardboardCloseButton->GetGameObject()->SetActive(false);
}

}  // namespace Corvalen::EngineLibrary::XR
