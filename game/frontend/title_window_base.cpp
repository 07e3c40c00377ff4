/*
 * Takes a title window through opening, use and closing with coroutines. Enabling it starts the
 * opening, which waits for the controller, plays the chosen expression, runs the subclass's step
 * and only then unblocks input. Closing blocks input, plays its own expression, sets the shared
 * alpha to 0, runs the subclass's step and hides the window. IsPushed and IsInitialized together
 * tell the buttons whether they may act.
 */
#include "game/frontend/title_window_base.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/scene/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "game/core/fade/fade_manager.h"
#include "game/frontend/shortcuts.h"
#include "game/frontend/title_background_selector.h"
#include "game/frontend/title_scene_controller.h"
#include "game/menus/generic_pop_up.h"
#include "game/menus/ui_label_component.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;
using Common::FadeManager;
using enum TitleWindowBase::TitleWindowExpressionType;

namespace {

Color Softened(Color fadeColor) {
    return FadeManager::FixWhiteColor(fadeColor, BaseProjectDefine::WhiteColor);
}

}  // namespace

void TitleWindowBase::WindowFadeInfo::Describe(Fields& fields) {
    fields("baseFadeInTime", baseFadeInTime);
    fields("baseFadeInColor", baseFadeInColor);
    fields("baseFadeOutTime", baseFadeOutTime);
    fields("baseFadeOutColor", baseFadeOutColor);
}

void TitleWindowBase::Describe(Fields& fields) {
    ListSelectWindow::Describe(fields);
    fields("windowType", windowType);
    fields("parentTrans", parentTrans);
    fields("uiCanvas", uiCanvas);
    fields("backgroundSelector", backgroundSelector);
    fields("baseOpenExpressionType", baseOpenExpressionType);
    fields("baseCloseExpressionType", baseCloseExpressionType);
    fields("fadeInfo", fadeInfo);
    fields("pcReturnButton", pcReturnButton);
    fields("returnLabel", returnLabel);
    fields.Operation("ChangeNextWindow", this, &TitleWindowBase::ChangeNextWindow);
}

void TitleWindowBase::Awake() {
    ListSelectWindow::Awake();
    SetLabelActive(false);
    SetReturnButtonActive(true, false);
    openExpressionType = baseOpenExpressionType;
    closeExpressionType = baseCloseExpressionType;
}

void TitleWindowBase::OnEnable() {
    ListSelectWindow::OnEnable();
    // CanPush stays false from here until OnEnableCoroutine has finished, so buttons that ask it
    // do nothing during the opening.
    SetIsInitialized(false);
    StartCoroutine(OnEnableCoroutine());
}

void TitleWindowBase::SetLabelActive(bool enable) {
    SetShown(returnLabel, enable);
}

void TitleWindowBase::SetReturnButtonActive(bool returnButtonEnable, bool pcReturnButtonEnable) {
    SetShown(returnButton, returnButtonEnable);
    SetShown(pcReturnButton, pcReturnButtonEnable);
    // Read before returnButton may be replaced below; a selection on it then moves to the new
    // button or is cleared.
    const bool isOnReturnButton = returnButton && CurrentButton() == returnButton;
    if (pcReturnButtonEnable) {
        returnButton = pcReturnButton;
        if (isOnReturnButton) SetCurrentButton(pcReturnButton);
    } else if (!returnButtonEnable && isOnReturnButton) {
        SetCurrentButton(nullptr);
    }
}

bool TitleWindowBase::IsWorldMode() const {
    // Windows are first enabled while the title is instantiated, before they have their controller.
    return titleController && titleController->Mode() == TitleSceneController::CameraMode::World;
}

Routine TitleWindowBase::OnEnableCoroutine() {
    co_await WaitUntil([this] { return titleController; });
    // SetUpWindows may have hidden the window during the wait; a later Show starts a new opening.
    if (!IsActiveAndEnabled()) co_return;

    // ChangeCamera reopens the window recorded here.
    titleController->SetCurrentWindowType(windowType);
    if (backgroundSelector) backgroundSelector->SetBackgroundInfo(windowType);
    if (openExpressionType != None) co_await PlayOpenExpression();
    co_await StartOnEnableCoroutine();

    // Only fills a gap: a button that StartOnEnableCoroutine has selected is kept.
    if (!CurrentButton() && IsShown(startButton) && startButton->CanOnSelect()) SetCurrentButton(startButton);
    SetInputBlockObjectEnable(false);
    SetIsPushed(false);
    SetIsInitialized(true);
}

Routine TitleWindowBase::PlayOpenExpression() {
    // Starts out true when there is no fade to wait for. For flags 3, Animation and Fade together,
    // 3 & 2 is 2, so it starts false and the fade runs beside the animation; for 1, 1 & 2 is 0 and
    // the wait below passes at once.
    const auto isFadeDone = std::make_shared<bool>(!HasFlag(openExpressionType, Fade));
    if (!*isFadeDone) {
        FadeManager::Instance()->StartFadeIn(fadeInfo.BaseFadeInTime(), Softened(fadeInfo.BaseFadeInColor()),
                                             FadeManager::Priority::Low, [isFadeDone] { *isFadeDone = true; });
    }

    const bool isAnimated = HasFlag(openExpressionType, Animation);
    if (fromReturnButton) {
        co_await titleController->RaiseCanvasAlpha();
    } else if (isAnimated && baseAnimator) {
        baseAnimator->SetEnabled(true);
        co_await PlayToEnd(baseAnimator, baseOpenAnimName);
    }
    co_await WaitUntil([&] { return *isFadeDone; });

    // Switched off before the alpha is set, since a running animator could write over it.
    if (isAnimated && baseAnimator) baseAnimator->SetEnabled(false);
    titleController->TitleCanvasGroup()->SetAlpha(1);
    if (baseAnimator && !baseDefaultAnimName.empty()) {
        baseAnimator->SetEnabled(true);
        baseAnimator->Play(baseDefaultAnimName);
    }
}

void TitleWindowBase::ChangeNextWindow() {
    if (IsPushed()) return;
    // Set before the coroutine starts, so a second press cannot start another closing.
    SetIsPushed(true);
    StartCoroutine(ChangeNextWindowCoroutine());
}

Routine TitleWindowBase::ChangeNextWindowCoroutine() {
    SetInputBlockObjectEnable(true);
    if (HasFlag(closeExpressionType, Fade)) {
        co_await FadeManager::Instance()->FadeOut(fadeInfo.BaseFadeOutTime(), Softened(fadeInfo.BaseFadeOutColor()));
    }
    if (HasFlag(closeExpressionType, Animation) && baseAnimator) {
        baseAnimator->SetEnabled(true);
        co_await PlayToEnd(baseAnimator, baseCloseAnimName);
        baseAnimator->SetEnabled(false);
    }
    // All windows share this alpha. The next one starts from 0, which is also where
    // RaiseCanvasAlpha begins its ramp.
    titleController->TitleCanvasGroup()->SetAlpha(0);
    co_await StartChangeNextWindowCoroutine();

    SetIsPushed(false);
    SetIsInitialized(false);
    // Comes last, as deactivating the object can stop the coroutine that runs on it.
    Hide();
}

void TitleWindowBase::CloseForReturn(const Ref<TitleWindowBase>& menu) {
    PlayCancelSound();
    // Without flags the closing plays neither fade nor animation, and later closings do the same
    // unless they are set anew.
    ResetExpressionFlag(closeExpressionType);
    menu->SetFromReturnButton(true);
    ChangeNextWindow();
}

Ref<GenericPopUp> TitleWindowBase::CreateQuitPopup(std::function<void()> onCancel) {
    const auto popup = GenericPopUp::Create(GetTransform(), GenericPopUp::OutAreaEventType::None, Application::Quit,
                                            std::move(onCancel));
    // If no pop-up was made, the caller gets the empty reference back.
    if (popup) popup->SetTextID("UI0_9012", "UI0_9013", "UI0_0621", "UI0_0622");
    return popup;
}

}  // namespace Corvalen
