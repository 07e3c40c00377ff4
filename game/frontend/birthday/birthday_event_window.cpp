/*
 * Shows a birthday greeting on the title screen in set periods of the year, and moves on when its
 * button is pushed. Awake picks the greeting by the host's local date and destroys the window if
 * there is none. After the opening animation the window waits for a push, which blocks input and
 * starts the closing. From there it goes on to the next window or, for the shared birthday, runs a
 * second round for Dhessa in the same window.
 */
#include "game/frontend/birthday/birthday_event_window.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "game/core/fade/fade_manager.h"
#include "game/frontend/birthday/birthday_ui_controller.h"
#include "game/frontend/shortcuts.h"
#include "game/frontend/windows/title_top.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;
using Common::FadeManager;
using BirthdayType = BirthdayEventWindow::BirthdayType;

namespace {

/// Days are month * 100 + day, both ends included.
struct Period {
    int first;
    int last;
    BirthdayType type;
};

// The periods don't overlap, so at most one matches. The last one crosses a month's end: 30
// September is 930 and 1 October is 1001, and the numbers between belong to no day. A period
// across the year's end would need two entries, since its first number would exceed its last.
constexpr Period birthdayPeriod[] = {
    {302, 306, BirthdayType::PalumaAndHanvi}, {829, 829, BirthdayType::Tamsa},
    {830, 902, BirthdayType::TamsaAndDhessa}, {903, 903, BirthdayType::Dhessa},
    {929, 1003, BirthdayType::Mireth},
};

constexpr float ClapDelay = 0.2f;

}  // namespace

void BirthdayEventWindow::Describe(Fields& fields) {
    TitleWindowBase::Describe(fields);
    fields("titleTop", titleTop);
    fields("birthdayEventAnimator", birthdayEventAnimator);
    fields("uiController", uiController);
    fields("popperCanvas", popperCanvas);
    fields("vrPopperPosZ", vrPopperPosZ);
    fields.Operation("PushBirthdayButton", this, &BirthdayEventWindow::PushBirthdayButton);
    fields.Operation("PlayPartyPopperSE", this, &BirthdayEventWindow::PlayPartyPopperSE);
}

BirthdayType BirthdayEventWindow::GetBirthdayType() {
    if (!RunValues().IsPlayBirthdayEvent()) return BirthdayType::None;
    const DateTime now = Application::GetHost().LocalTime();
    const int today = now.month * 100 + now.day;
    for (const Period& period : birthdayPeriod) {
        if (today >= period.first && today <= period.last) return period.type;
    }
    // Outside every period the flag is cleared, so later calls answer None without looking at the
    // date.
    RunValues().SetIsPlayBirthdayEvent(false);
    return BirthdayType::None;
}

void BirthdayEventWindow::Awake() {
    TitleWindowBase::Awake();
    currentType = GetBirthdayType();
    // Returns at once, so the controller is never set up with None.
    if (currentType == BirthdayType::None) return Destroy(GetGameObject());
    uiController->Initialize(currentType);
    if (XRManager::Instance().IsVRMode()) SetLocal(popperCanvas, 2, vrPopperPosZ);
}

void BirthdayEventWindow::OnEnable() {
    // StartOnEnableCoroutine waits for the end of the state that is playing, so the opening has to
    // be started first.
    birthdayEventAnimator->Play(OpenAnimName);
    TitleWindowBase::OnEnable();
}

Routine BirthdayEventWindow::StartOnEnableCoroutine() {
    isClosing = false;
    AudioManager::Instance()->PlayBGM(TitleBGMKey, 0, 1, 1, true, 0);
    co_await WaitForStateEnd(birthdayEventAnimator);
    AwaitPush();
    titleTop->SetFromBirthdayEvent(true);
}

void BirthdayEventWindow::AwaitPush() {
    // The list must hold at least one button, as at() throws on an empty one.
    ChangeCurrentButton(buttonList.at(0));
    birthdayEventAnimator->Play(WaitAnimName);
}

void BirthdayEventWindow::PlayPartyPopperSE() {
    if (const auto audio = AudioManager::Instance()) audio->PlaySE(BaseProjectDefine::PartyPopperSEPath);
}

void BirthdayEventWindow::PushBirthdayButton() {
    // isClosing turns away a second push while the closing animation runs.
    if (!CanPush() || isClosing) return;
    SetInputBlockObjectEnable(true);
    isClosing = true;
    SetCanInput(false);
    // From here on GetBirthdayType answers None, so the event isn't offered again unless the flag
    // is set anew.
    RunValues().SetIsPlayBirthdayEvent(false);
    PlayDecisionSound();
    StartCoroutine(CloseAnimCoroutine());
}

Routine BirthdayEventWindow::CloseAnimCoroutine() {
    birthdayEventAnimator->Play(CloseAnimName);
    // The animator needs a frame to enter the closing state; without it, the wait below could see
    // the end of the state before.
    co_await NextFrame();
    co_await WaitForSeconds(ClapDelay);
    AudioManager::Instance()->PlaySE(BaseProjectDefine::ClapSEPath);
    co_await WaitForStateEnd(birthdayEventAnimator);
    if (currentType == BirthdayType::TamsaAndDhessa) {
        PlayDhessaBirthdayEvent();
    } else {
        ChangeNextWindow();
    }
}

Routine BirthdayEventWindow::PlayDhessaBirthdayEventCoroutine() {
    using enum TitleWindowExpressionType;
    // Either the fade or the animation runs, never both, and the fade wins if both flags are set.
    // With neither, the content changes at once.
    if (HasFlag(closeExpressionType, Fade)) {
        co_await FadeManager::Instance()->FadeOut(fadeInfo.BaseFadeOutTime(), fadeInfo.BaseFadeOutColor());
    } else if (HasFlag(closeExpressionType, Animation) && BaseAnimator()) {
        BaseAnimator()->SetEnabled(true);
        co_await PlayToEnd(BaseAnimator(), BaseCloseAnimName());
    }

    if (CurrentButton()) CurrentButton()->PlayStartAnim();
    // Input stays blocked from the push until the end of this routine, although the flag is
    // cleared here.
    isClosing = false;
    SetCurrentButton(nullptr);
    // Now that the type is Dhessa, the next push ends in ChangeNextWindow instead of coming back
    // here.
    currentType = BirthdayType::Dhessa;
    uiController->Initialize(currentType);

    // Starts as true when there is no fade, so the wait further down passes at once. It is shared
    // because the fade's callback may outlive this routine.
    const auto isFadeDone = std::make_shared<bool>(!HasFlag(openExpressionType, Fade));
    if (!*isFadeDone) {
        FadeManager::Instance()->StartFadeIn(fadeInfo.BaseFadeInTime(), fadeInfo.BaseFadeInColor(),
                                             FadeManager::Priority::Low, [isFadeDone] { *isFadeDone = true; });
    } else if (HasFlag(openExpressionType, Animation) && BaseAnimator()) {
        BaseAnimator()->SetEnabled(true);
        BaseAnimator()->Play(BaseOpenAnimName());
    }
    co_await PlayToEnd(birthdayEventAnimator, OpenAnimName);
    // The opening animation and the fade-in run side by side, and input comes back only when both
    // are over.
    co_await WaitUntil([&] { return *isFadeDone; });
    SetInputBlockObjectEnable(false);
    SetCanInput(true);
    AwaitPush();
}

Routine BirthdayEventWindow::StartChangeNextWindowCoroutine() {
    co_await NextFrame();
    titleTop->Show();
}

}  // namespace Corvalen
