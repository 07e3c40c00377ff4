/*
 * Runs the instructions window and sets the text of an enter-button label. Enabling the window
 * starts ActivateCoroutine next to the base class's own opening. The return button closes toward
 * titleMenu, which the change routine then shows.
 */
#include "game/frontend/windows/title_instructions.h"

#include "engine/assets/fields.h"
#include "game/core/text/ui_text_id.h"

namespace Corvalen {

using namespace Engine;

void TitleInstructions::Describe(Fields& fields) {
    TitleWindowBase::Describe(fields);
    fields("titleMenu", titleMenu);
    fields("contentRoot", contentRoot);
    fields("menuPS4VR", menuPS4VR);
    fields("menuPS4NonVR", menuPS4NonVR);
    fields("menuSwitchVR", menuSwitchVR);
    fields("menuSwitchGyro", menuSwitchGyro);
    fields("menuSwitchNonVR", menuSwitchNonVR);
    fields("menuPCRift", menuPCRift);
    fields("menuPCVive", menuPCVive);
    fields("menuPCKeyboardMouse", menuPCKeyboardMouse);
    fields("menuQuest", menuQuest);
    fields.Operation("PushReturnButton", this, &TitleInstructions::PushReturnButton);
}

void TitleInstructions::OnEnable() {
    StartCoroutine(ActivateCoroutine());
    TitleWindowBase::OnEnable();
}

Routine TitleInstructions::ActivateCoroutine() {
    co_await NextFrame();
    // loadMenuCount starts at MenuNum, which is 0, and ResourceLoad sets 0 as well, so the
    // condition already holds at its first test.
    co_await WaitUntil([this] { return loadMenuCount == 0; });
}

void TitleInstructions::SetActiveMenu(const Ref<GameObject>& menu, bool isActive) {
    // An empty reference is allowed and passed over.
    if (menu) menu->SetActive(isActive);
}

void TitleInstructions::PushReturnButton() {
    if (CanPush()) CloseForReturn(titleMenu);
}

Routine TitleInstructions::StartOnEnableCoroutine() {
    co_await NextFrame();
}

Routine TitleInstructions::StartChangeNextWindowCoroutine() {
    // The menu is shown before the one-frame wait, whereas TitleMenu waits first and then shows
    // its next window.
    titleMenu->Show();
    co_await NextFrame();
}

void TitlePS4InstructionReplaceEnterButton::Describe(Fields& fields) {
    fields("originalTextID", originalTextID);
    fields("replaceTextID", replaceTextID);
}

void TitlePS4InstructionReplaceEnterButton::Start() {
    const auto uiText = GetComponent<UITextID>();
    // On an object without a UITextID the component does nothing.
    if (!uiText) return;
    uiText->SetTextID(originalTextID);
    uiText->UpdateText();
}

}  // namespace Corvalen
