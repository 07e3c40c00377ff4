/*
 * Supplies what the option pages share: the fields from the asset, the choice of return button,
 * the hold on a pop-up, the colours of a set of choices and the way back to the top page. The
 * pushed flag and `popup` together decide whether CanPush lets a button act.
 */
#include "game/frontend/options/option_window_base.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "game/frontend/shortcuts.h"
#include "game/frontend/title_scene_controller.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;

void OptionWindowBase::Describe(Fields& fields) {
    fields("settingsType", settingsType);
    fields("startButton", startButton);
    fields("returnButton", returnButton);
    fields("pcReturnButton", pcReturnButton);
    fields("buttonList", buttonList);
    fields("isCalc", isCalc);
    fields("setButtonList", setButtonList);
    fields("inputPriority", inputPriority);
    fields("isVerticalLoop", isVerticalLoop);
    fields("isPlayCloseAnim", isPlayCloseAnim);
}

void OptionWindowBase::SetReturnButtonActive(bool returnButtonEnable, bool pcReturnButtonEnable) {
    SetShown(returnButton, returnButtonEnable);
    SetShown(pcReturnButton, pcReturnButtonEnable);
    // ReturnButton() gives the PC button from here on, so its callers need not ask which one is
    // shown.
    if (pcReturnButtonEnable) returnButton = pcReturnButton;
}

bool OptionWindowBase::Is3D() const {
    return TitleController && TitleController->Mode() == TitleSceneController::CameraMode::World;
}

void OptionWindowBase::HoldPopup(const Ref<GenericPopUp>& opened) {
    popup = opened;
    if (popup && Is3D()) popup->OutAreaImage()->SetEnabled(false);
}

void OptionWindowBase::ReturnToTop(bool hasChanged) {
    // Both flags are set before the callback runs, so code reached from it already finds the page
    // closed to pushes and can tell whether to save.
    isOptionButtonPushed = true;
    isParameterChange = hasChanged;
    PlayCancelSound();
    OnLoadNextWindow(OptionSettingsType::Top);
}

void OptionWindowBase::ShowChoice(const ButtonRef& chosen, std::initializer_list<ButtonRef> choices) {
    if (!chosen) return;
    // Only `chosen` is tested for null, so each entry of `choices` must be set.
    for (const ButtonRef& button : choices) {
        if (button != chosen) button->SetNotSelectedButtonColor(true);
    }
    chosen->ResetButtonColor();
}

}  // namespace Corvalen
