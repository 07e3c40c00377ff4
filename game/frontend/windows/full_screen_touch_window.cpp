/*
 * Polls in Update for a reason to move the window on; a fade, a pushed window or blocked input
 * holds all of it, the countdown included.
 */
#include "game/frontend/windows/full_screen_touch_window.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/core/fade/fade_manager.h"
#include "game/frontend/shortcuts.h"
#include "game/frontend/title_window_base.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void FullScreenTouchWindow::Describe(Fields& fields) {
    fields("canFullScreenTouch", canFullScreenTouch);
    fields("isAutoChangeWindow", isAutoChangeWindow);
    fields("autoChangeTime", autoChangeTime);
}

void FullScreenTouchWindow::Awake() {
    window = GetComponent<TitleWindowBase>();
    // SetChangeTime can replace this first value; later rounds start from autoChangeTime again.
    changeTime = autoChangeTime;
}

void FullScreenTouchWindow::Update() {
    if (Common::FadeManager::Instance()->IsFading() || !window || window->IsPushed() || !window->CanInput()) return;

    if (window->IsEnd()) {
        window->SetIsEnd(false);
        window->ChangeNextWindow();
    }
    // The countdown runs inside the condition. While time is left, the same frame still goes on to
    // test for a press.
    if (isAutoChangeWindow && (changeTime -= Time::DeltaTime()) <= 0) {
        changeTime = autoChangeTime;
        window->ChangeNextWindow();
    } else if (canFullScreenTouch && window->IsInitialized() && IsAnyPressDown()) {
        PlayDecisionSound();
        window->ChangeNextWindow();
    }
}

}  // namespace Corvalen
