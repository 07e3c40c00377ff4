/*
 * Offers the play modes in two ways. On the page itself, Choose changes a pending mode through
 * Take and PushReturnButton stores it. PlayModeChange instead asks about the pending mode in a
 * pop-up; confirming saves it and has the title controller change its camera, and a failed change
 * saves the earlier mode again and starts the page afresh. playMode is the pending mode and
 * beforePlayMode the one to fall back on.
 */
#include "game/frontend/options/option_play_mode_settings.h"

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/save/save_manager.h"
#include "game/frontend/shortcuts.h"
#include "game/frontend/title_scene_controller.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

namespace {

// Used both to confirm a mode and to undo it. The option is set first because Save takes no mode
// of its own.
void SavePlayMode(OptionTypes::PlayModeType mode) {
    Options().SetPlayMode(mode);
    EngineLibrary::SaveManager::Instance()->Save();
}

}  // namespace

void OptionPlayModeSettings::Describe(Fields& fields) {
    OptionWindowBase::Describe(fields);
    fields("vrButtonUperText", vrButtonUperText);
    fields("vrButtonUnderText", vrButtonUnderText);
    fields("secondButtonUperText", secondButtonUperText);
    fields("secondButtonUnderText", secondButtonUnderText);
    fields("thirdButtonUperText", thirdButtonUperText);
    fields("thirdButtonUnderText", thirdButtonUnderText);
    fields("secondButtonIcon", secondButtonIcon);
    fields("thirdButtonIcon", thirdButtonIcon);
    fields("gyroIcon", gyroIcon);
    fields("swipeIcon", swipeIcon);
    fields("notVRIcon", notVRIcon);
    fields("controllerIcon", controllerIcon);
    fields("vrModeButton", vrModeButton);
    fields("secondModeButton", secondModeButton);
    fields("thirdModeButton", thirdModeButton);
    fields.Operation("PushVRModeButton", this, &OptionPlayModeSettings::PushVRModeButton);
    fields.Operation("PushSecondModeButton", this, &OptionPlayModeSettings::PushSecondModeButton);
    fields.Operation("PushThirdModeButton", this, &OptionPlayModeSettings::PushThirdModeButton);
    fields.Operation("PushReturnButton", this, &OptionPlayModeSettings::PushReturnButton);
}

OptionWindowBase::ButtonRef OptionPlayModeSettings::ButtonOf(PlayModeType mode) const {
    switch (mode) {
        case PlayModeType::VR: return vrModeButton;
        case PlayModeType::Gyro: return secondModeButton;
        case PlayModeType::Swipe: return thirdModeButton;
        // Modes such as NotVR have no button here, so taking one gives ShowChoice an empty
        // reference.
        default: return {};
    }
}

int OptionPlayModeSettings::GetCurrentButtonIndex() const {
    return IndexOf(ButtonOf(Options().PlayMode()));
}

Routine OptionPlayModeSettings::StartEvent() {
    isParameterChange = false;
    // Kept apart from the options because ConfirmCoroutine overwrites those before it knows
    // whether the camera change works.
    beforePlayMode = Options().PlayMode();
    Take(beforePlayMode);
    // The icons must agree with ButtonOf: the second button stands for Gyro and the third for
    // Swipe.
    secondButtonIcon->SetSprite(gyroIcon);
    thirdButtonIcon->SetSprite(swipeIcon);
    vrButtonUperText->SetText(TextOf("UI0_0532"));
    vrButtonUnderText->SetText(TextOf("UI0_0534"));
    secondButtonUperText->SetText(TextOf("UI0_0533"));
    secondButtonUnderText->SetText(TextOf("UI0_0535"));
    thirdButtonUperText->SetText(TextOf("UI0_0536"));
    thirdButtonUnderText->SetText({});
    co_await NextFrame();
}

void OptionPlayModeSettings::Take(PlayModeType mode) {
    playMode = mode;
    ShowChoice(ButtonOf(mode), {vrModeButton, secondModeButton, thirdModeButton});
}

void OptionPlayModeSettings::Choose(PlayModeType mode) {
    if (!CanPush()) return;
    PlayDecisionSound();
    Take(mode);
}

void OptionPlayModeSettings::PushReturnButton() {
    if (!CanPush()) return;
    const bool hasChanged = playMode != Options().PlayMode();
    Options().SetPlayMode(playMode);
    ReturnToTop(hasChanged);
}

// Works on playMode as it stands, so the mode to ask about must have been taken before this call.
void OptionPlayModeSettings::PlayModeChange() {
    HoldPopup(GenericPopUp::Create(
        PopupTargetTransform, GenericPopUp::OutAreaEventType::Cancel, [this] { StartCoroutine(ConfirmCoroutine()); },
        [this] { StartCoroutine(DeclineCoroutine()); }));
    // Without the question the change cannot be confirmed, so it is taken back.
    if (!popup) return void(StartCoroutine(DeclineCoroutine()));
    // The question depends on the direction of the switch: one text for going to VR, another for
    // every other mode.
    popup->SetTextID("UI0_0601", playMode == PlayModeType::VR ? "UI0_9018" : "UI0_9019", "UI0_0621", "UI0_0622");
}

Routine OptionPlayModeSettings::ConfirmCoroutine() {
    SetIsOptionButtonPushed(true);
    co_await popup->PlayCloseAnimationCoroutine();
    // Saved before the camera change, because a successful change ends this page and leaves it no
    // later moment to save.
    SavePlayMode(playMode);

    // A switch that succeeds destroys this page before it ends.
    const auto succeeded = std::make_shared<bool>(false);
    // The coroutine is started on the title controller, and the callback owns a share of the
    // result. Neither therefore relies on this page still being there when the change finishes.
    co_await TitleController->StartCoroutine(
        TitleController->ChangeCamera([succeeded](bool result) { *succeeded = result; }));
    // The result starts as false, so a change that never calls back is treated like a failed one.
    if (!*succeeded) co_await FailedCoroutine();
}

Routine OptionPlayModeSettings::DeclineCoroutine() {
    if (popup) co_await popup->PlayCloseAnimationCoroutine();
    // Flips the pending mode instead of reading beforePlayMode: VR turns into NotVR, and any other
    // mode turns into VR. The options are left alone, as nothing has been saved yet.
    Take(playMode == PlayModeType::VR ? PlayModeType::NotVR : PlayModeType::VR);
}

Routine OptionPlayModeSettings::FailedCoroutine() {
    // Must come before the reset, since StartEvent fills the page from the options and would
    // otherwise show the mode that failed.
    SavePlayMode(beforePlayMode);
    co_await ResetCoroutine();
}

// Makes the page usable again after a failed switch: StartEvent reloads the mode and the texts,
// then the buttons accept input again.
Routine OptionPlayModeSettings::ResetCoroutine() {
    co_await StartEvent();
    for (const ButtonRef& button : ButtonList()) button->GetButton()->SetInteractable(true);
    // Undoes the flag that ConfirmCoroutine set, and does so last, after the page has its earlier
    // state back.
    SetIsOptionButtonPushed(false);
}

}  // namespace Corvalen
