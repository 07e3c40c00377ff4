/*
 * Drives the title menu from its opening to the ways out of it. OnEnable picks the opening by
 * fromTop, which OpenSubWindow clears. The sub-window buttons store their target in nextWindow,
 * and StartChangeNextWindowCoroutine shows it. Start takes another path: it leaves the menu in
 * place, blocks its input and hands over to the scene controller. Both paths call End on the
 * play-mode switch, so that a changed mode is saved.
 */
#include "game/frontend/windows/title_menu.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/game_define.h"
#include "game/core/pause_manager.h"
#include "game/frontend/shortcuts.h"
#include "game/frontend/title_scene_controller.h"
#include "game/frontend/windows/play_mode_change_controller.h"
#include "game/menus/generic_pop_up.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void TitleMenu::Describe(Fields& fields) {
    TitleWindowBase::Describe(fields);
    fields("sceneSelectWindow", sceneSelectWindow);
    fields("optionWindow", optionWindow);
    fields("creditWindow", creditWindow);
    fields("instructionWindow", instructionWindow);
    fields("creditButton", creditButton);
    fields("exitButton", exitButton);
    fields("instructionButton", instructionButton);
    fields("optionButton", optionButton);
    fields("playModeChangeController", playModeChangeController);
    fields("fadeInTimeFromTop", fadeInTimeFromTop);
    fields("fromTopExpression", fromTopExpression);
    fields("titleLogoPopupAnimName", titleLogoPopupAnimName);
    fields("baseOpenAnimName", baseOpenAnimName);
    fields("delayTime", delayTime);
    fields("copyrightText", copyrightText);
    fields("versionText", versionText);
    fields("voiceFadeTime", voiceFadeTime);
    fields("toOPFadeTime", toOPFadeTime);
    fields("pcVerPlayModeIconPositionY", pcVerPlayModeIconPositionY);
    fields("isEnableInstructions", isEnableInstructions);
    fields("isOpenedInstructions", isOpenedInstructions);
    fields.Operation("PushStartButton", this, &TitleMenu::PushStartButton);
    fields.Operation("PushSceneSelctButton", this, &TitleMenu::PushSceneSelctButton);
    fields.Operation("PushOptionButton", this, &TitleMenu::PushOptionButton);
    fields.Operation("PushCreditButton", this, &TitleMenu::PushCreditButton);
    fields.Operation("PushInstructionButton", this, &TitleMenu::PushInstructionButton);
    fields.Operation("PushExitButton", this, &TitleMenu::PushExitButton);
}

void TitleMenu::Awake() {
    TitleWindowBase::Awake();
    SetShown(exitButton, false);
    SetShown(instructionButton, false);
    const bool isVRMode = XRManager::Instance().IsVRMode();
    SetShown(copyrightText, isVRMode);
    SetShown(versionText, isVRMode);
    if (versionText) versionText->SetText(VersionText());
}

void TitleMenu::OnEnable() {
    // If the controller still names the options as the current window, the menu is being opened
    // from there, and the cursor starts on their button.
    if (TitleController() && TitleController()->CurrentWindowType() == TitleWindowType::Option) {
        SetCurrentButton(optionButton);
    }
    SetExpressionFlag(openExpressionType, fromTop ? fromTopExpression : baseOpenExpressionType);
    fadeInfo.SetBaseFadeInTime(fadeInTimeFromTop);
    playModeChangeController->Initialize();
    if (IsWorldMode()) {
        // The logo opening and the spoken title go together: both need the run to ask for the logo
        // and fromTop to be true. Otherwise the plain opening is used and nothing is spoken.
        const bool showsLogo = RunValues().IsPlayTitleLogoAnim() && fromTop;
        SetBaseOpenAnimName(showsLogo ? titleLogoPopupAnimName : baseOpenAnimName);
        if (showsLogo) StartCoroutine(PlayTitleCallCoroutine());
    }
    TitleWindowBase::OnEnable();
}

Routine TitleMenu::PlayTitleCallCoroutine() {
    co_await WaitForSeconds(delayTime);
    co_await TitleCall::Play();
}

Routine TitleMenu::StartOnEnableCoroutine() {
    co_await NextFrame();
}

void TitleMenu::Update() {
    TitleWindowBase::Update();
    // One press is enough: isSkiped is set even when there is no base animator, and it is not set
    // back, so the branch runs at most once for this object.
    if (!isSkiped && fromTop && IsAnyPressDown()) {
        if (BaseAnimator()) BaseAnimator()->Play(titleLogoPopupAnimName, 0, 1);
        isSkiped = true;
    }
    if (IsBackKeyDown() && CanPush()) ShowPopupExit();
}

void TitleMenu::OnChangeCurrentButton(ButtonRef prevButton, ButtonRef nextButton) {
    // Links back to where the cursor came from. If it reaches exitButton from optionButton, left
    // leads to optionButton again.
    if (nextButton == exitButton) exitButton->SetLeftButton(prevButton);
    if (nextButton == instructionButton) instructionButton->SetRightButton(prevButton);
}

void TitleMenu::ShowPopupExit() {
    exitPopup = CreateQuitPopup([this] { StartCoroutine(CloseCursorCoroutine()); });
    // Without a pop-up the menu must not be marked as pushed, since no callback would come to
    // clear the mark.
    if (!exitPopup) return;
    if (IsWorldMode()) exitPopup->OutAreaImage()->SetEnabled(false);
    SetIsPushed(true);
}

Routine TitleMenu::CloseCursorCoroutine() {
    // The menu counts as pushed until the closing animation has run to its end.
    co_await exitPopup->PlayCloseAnimationCoroutine();
    if (IsShown(exitButton)) exitButton->GetButton()->SetInteractable(true);
    SetIsPushed(false);
}

void TitleMenu::OpenSubWindow(const Ref<TitleWindowBase>& window) {
    if (!CanPush()) return;
    PlayDecisionSound();
    // When the player comes back from the sub-window, the menu opens with baseOpenExpressionType
    // and without the title call.
    fromTop = false;
    // Set before ChangeNextWindow, because StartChangeNextWindowCoroutine shows whatever is stored
    // here.
    nextWindow = window;
    ChangeNextWindow();
}

Routine TitleMenu::StartChangeNextWindowCoroutine() {
    // Ended before the next window is shown, so that window finds the chosen mode already in the
    // options.
    playModeChangeController->End();
    co_await NextFrame();
    nextWindow->Show();
}

void TitleMenu::PushStartButton() {
    if (!CanPush()) return;
    // Needed here as well, because starting does not go through StartChangeNextWindowCoroutine.
    playModeChangeController->End();
    PlayDecisionSound();
    SetIsPushed(true);
    SetInputBlockObjectEnable(true);
    TitleController()->StartOPPhoneMessage();
    EngineLibrary::PauseManager::Instance()->SetConnectCheckWindowCanvasTransform(
        TitleController()->UIFrontCanvas()->GetTransform());
    AudioManager::Instance()->StopAllVoice(voiceFadeTime);
}

Routine TitleMenu::OPChatSceneChangeCoroutine() {
    co_await Common::FadeManager::Instance()->FadeOut(toOPFadeTime, BaseProjectDefine::WhiteColor);
    // Current and start scene get the same number here, unlike in TitleSceneSelect, where the
    // tracking scene can come before the start scene.
    constexpr int OpeningChat = GameDefine::GetSceneNo(GameDefine::SceneType::OpeningChat);
    RunValues().SetCurrentSceneNo(OpeningChat);
    RunValues().SetStartSceneNo(OpeningChat);
    RequestPlayingScene();
}

}  // namespace Corvalen
