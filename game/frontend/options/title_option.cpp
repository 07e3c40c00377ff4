/*
 * Ties the option pages to the title's windows. Awake has the controller load the settings prefab,
 * Start hands it this window's animations, and the enable coroutine shows the top page.
 * PushReturnButton begins the way back, and StartChangeNextWindowCoroutine resets the top page's
 * index, disables that page and shows the menu.
 */
#include "game/frontend/options/title_option.h"

#include "engine/assets/fields.h"
#include "game/frontend/options/option_controller.h"
#include "game/frontend/options/option_window_base.h"
#include "game/frontend/windows/title_menu.h"
#include "game/menus/generic_cursor.h"

namespace Corvalen {

using namespace Engine;

void TitleOption::Describe(Fields& fields) {
    TitleWindowBase::Describe(fields);
    fields("optionController", optionController);
    fields("menuWindow", menuWindow);
    fields.Operation("PushReturnButton", this, &TitleOption::PushReturnButton);
}

void TitleOption::Awake() {
    TitleWindowBase::Awake();
    optionController->LoadSettingsPrefab();
}

void TitleOption::Start() {
    optionController->OptionAnimator = BaseAnimator();
    optionController->OptionOpenAnimName = BaseOpenAnimName();
    optionController->OptionCloseAnimName = BaseCloseAnimName();
}

Routine TitleOption::StartOnEnableCoroutine() {
    optionController->TitleController = TitleController();
    // The cursor moves under the options' safe area here and is released again in
    // StartChangeNextWindowCoroutine.
    if (Cursor()) Cursor()->SetParent(optionController->SafeArea()->GetTransform());
    co_await optionController->EnableSettingsPrefabCoroutine(OptionSettingsType::Top, false);
    co_await NextFrame();
}

void TitleOption::OnChangeCurrentButton(ButtonRef prevButton, ButtonRef nextButton) {
    if (nextButton == returnButton && !optionController->CurrentOptionWindow()->IsVerticalLoop()) {
        // Makes "up" from the return button lead back to the button the cursor has just left.
        // Pages with a vertical loop keep the link they have.
        returnButton->SetUpButton(prevButton);
    }
}

void TitleOption::PushReturnButton() {
    // The top page's flag is tested as well as this window's own state. Setting it below makes
    // that page's CanPush false, so no option page can be opened while the window closes.
    if (!CanPush() || optionController->Top()->IsOptionButtonPushed()) return;
    optionController->Top()->SetIsOptionButtonPushed(true);
    SetCurrentButton(nullptr);
    menuWindow->SetFromTop(false);
    CloseForReturn(menuWindow);
}

Routine TitleOption::StartChangeNextWindowCoroutine() {
    co_await NextFrame();
    optionController->OptionButtonIndexTable()[OptionSettingsType::Top] = 0;
    optionController->DisableTop();
    // The cursor would otherwise be hidden with this window.
    if (Cursor()) Cursor()->ResetParent();
    menuWindow->Show();
}

}  // namespace Corvalen
