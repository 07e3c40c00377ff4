/*
 * Turns a value and its range into the usable state of two arrows, set on both the button and the
 * arrow component's own selection flag. The value is stored as given, without clamping, and the
 * arrows follow only when SetValueUpdate is called.
 */
#include "game/menus/ui_up_down_button_controller.h"

#include "engine/assets/fields.h"
#include "engine/ui/button.h"

using namespace Engine;

namespace Common {
namespace {

void SetUsable(const Ref<UIButtonComponent>& arrow, bool isUsable) {
    if (!arrow) return;
    if (arrow->GetButton()) arrow->GetButton()->SetInteractable(isUsable);
    arrow->SetCanOnSelect(isUsable);
}

}  // namespace

void UIUpDownButtonController::Describe(Fields& fields) {
    fields("upButton", upButton);
    fields("downButton", downButton);
}

void UIUpDownButtonController::SetValueUpdate(float max, float min, float current) {
    maxValue = max;
    minValue = min;
    currentValue = current;
    // In a range of 0 to 1, a value of 0 leaves just the up arrow usable, 1 just the down arrow,
    // and 0.5 both.
    SetUsable(upButton, current < max);
    SetUsable(downButton, current >= max || current > min);
}

void UIUpDownButtonComponent::Describe(Fields& fields) {
    fields.Operation("PlayUpDownSelectAnim", this, &UIUpDownButtonComponent::PlayUpDownSelectAnim);
    fields.Operation("PlayUpDownDeselectAnim", this, &UIUpDownButtonComponent::PlayUpDownDeselectAnim);
}

}  // namespace Common
