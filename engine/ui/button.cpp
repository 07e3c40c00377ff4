/*
 * Turns pointer events and field changes into a tint on a graphic, and clicks into an event. The
 * handlers store the new state and then call ShowState, which picks the colour from all of it.
 */
#include "engine/ui/button.h"

#include "engine/assets/fields.h"

namespace Engine {

void Selectable::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("targetGraphic", targetGraphic);
    fields("pressedColor", pressedColor);
    fields("disabledColor", disabledColor);
    fields.Operation("SetInteractable", this, &Selectable::SetInteractable);
}

void Selectable::OnFieldsChanged() {
    ShowState();
}

void Selectable::OnEnable() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ShowState();
}

void Selectable::OnDisable() {
    isPressed = false;
    // ShowState paints nothing unless the component is active and enabled, so the plain tint is
    // restored directly.
    if (targetGraphic) targetGraphic->SetTint(Color::White);
}

void Selectable::SetInteractable(bool canBeUsed) {
    interactable = canBeUsed;
    ShowState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    isPressed = IsActiveAndEnabled();
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPressed = false;
    ShowState();
}

void Selectable::ShowState() {
    if (!targetGraphic || !IsActiveAndEnabled()) return;
    // The disabled colour wins even during a press, which is recorded whether or not the control
    // is interactable.
    targetGraphic->SetTint(!interactable ? disabledColor : isPressed ? pressedColor : Color::White);
}

void Button::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("onClick", onClick);
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && Interactable()) onClick.Invoke();
}

}  // namespace Engine
