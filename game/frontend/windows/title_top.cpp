/*
 * Runs the title from its opening to the handover to the next window. Enabling it settles the
 * opening and closing effects, then a routine either leaves at once for the greeting or the 3D
 * menu, or starts the music and the title call and waits for `isSkip`. That flag is set when the
 * call ends or when `Update` sees a press, whichever comes first. `canSkip` guards the press and
 * is off while the quit popup is up.
 */
#include "game/frontend/windows/title_top.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/game_define.h"
#include "game/frontend/birthday/birthday_event_window.h"
#include "game/frontend/shortcuts.h"
#include "game/frontend/windows/title_menu.h"
#include "game/menus/generic_pop_up.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void TitleTop::Describe(Fields& fields) {
    TitleWindowBase::Describe(fields);
    fields("nextWindow", nextWindow);
    fields("birthdayWindow", birthdayWindow);
    fields("versionText", versionText);
    fields("gameStartText", gameStartText);
    fields("titleBgmID", titleBgmID);
    fields("safeArea", safeArea);
}

void TitleTop::OnEnable() {
    // Start again from the base values, since an earlier enabling may have cleared the flags.
    openExpressionType = baseOpenExpressionType;
    closeExpressionType = baseCloseExpressionType;
    if (RunValues().IsPlayBirthdayEvent()) {
        ResetExpressionFlag(openExpressionType);
        ResetExpressionFlag(closeExpressionType);
    }
    // The scene manager fades such a title in.
    if (RunValues().StartTitleType() == TitleWindowType::Top && !fromBirthdayEvent) {
        ResetExpressionFlag(openExpressionType);
    }
    AdaptToWorldMode();
    TitleWindowBase::OnEnable();
}

void TitleTop::Start() {
    AdaptToWorldMode();
    if (versionText) versionText->SetText(VersionText());
    if (gameStartText) gameStartText->SetText(TextOf(GameDefine::GetGameStartTextID()));
    // The prompt stays hidden until `ShowPrompt` runs.
    SetShown(gameStartText, false);
}

void TitleTop::AdaptToWorldMode() {
    if (!IsWorldMode()) return;
    ResetExpressionFlag(openExpressionType);
    ResetExpressionFlag(closeExpressionType);
    if (safeArea) safeArea->SetActive(false);
}

bool TitleTop::IsGreetingDue() const {
    return RunValues().IsPlayBirthdayEvent() && birthdayWindow &&
           birthdayWindow->CurrentType() != BirthdayEventWindow::BirthdayType::None;
}

Routine TitleTop::StartOnEnableCoroutine() {
    co_await NextFrame();
    if (IsGreetingDue()) {
        ChangeNextWindow();
        // The closing goes on in its own routine; this one holds here so that neither music nor
        // call starts under the greeting.
        co_await WaitWhile([this] { return IsActiveAndEnabled(); });
        co_return;
    }

    AudioManager::Instance()->PlayBGM(titleBgmID, 0, 1, 1, true, 0);
    if (IsWorldMode()) {
        // The 3D menu has the logo and speaks the call itself.
        SetIsPushed(false);
        co_return ChangeNextWindow();
    }
    // Started as a separate routine, not awaited, so that a press can end the wait below before
    // the call is over.
    PlayTitleCall();
    co_await WaitUntil([this] { return isSkip; });
}

Routine TitleTop::PlayTitleCallCoroutine() {
    // If the popup is already open, skipping stays off until `ClosePopupCoroutine` allows it.
    canSkip = !popup;
    co_await TitleCall::Play();
    ShowPrompt();
}

void TitleTop::ShowPrompt() {
    isSkip = true;
    SetShown(gameStartText, true);
}

void TitleTop::Update() {
    TitleWindowBase::Update();
    const auto fades = Common::FadeManager::Instance();
    if (IsBackKeyDown() && !popup && !fades->IsFading() && !fades->IsEnableFade()) {
        popup = CreateQuitPopup([this] { StartCoroutine(ClosePopupCoroutine()); });
        // Otherwise the press that answers the popup would also count as a skip.
        if (popup) canSkip = false;
    }
    if (canSkip && IsAnyPressDown()) ShowPrompt();
}

Routine TitleTop::ClosePopupCoroutine() {
    co_await popup->PlayCloseAnimationCoroutine();
    canSkip = true;
}

Routine TitleTop::StartChangeNextWindowCoroutine() {
    co_await NextFrame();
    // Asked again, not remembered from the opening, so the answer must not change between the two.
    if (IsGreetingDue()) {
        birthdayWindow->Show();
    } else {
        nextWindow->Show();
    }
}

}  // namespace Corvalen
