#pragma once

#include "engine/assets/event.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// A control that shows by a tint whether it is pressed and whether it can be used.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public IMoveHandler {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool canBeUsed);
    bool IsPressed() const { return isPressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnMove(AxisEventData&) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowState();

    bool interactable = true;
    Ref<Graphic> targetGraphic;  ///< The object's own by default.
    Color pressedColor{0.88f, 0.88f, 0.88f, 1};
    Color disabledColor{1, 1, 1, 0.45f};

    bool isPressed = false;
};

/// The event system's own touch handling leaves buttons alone: an input module presses and clicks them.
class Button : public Selectable, public IPointerClickHandler {
public:
    void Describe(Fields& fields) override;

    Event& OnClick() { return onClick; }
    /// Fires the click event if the button is enabled and interactable.
    void OnPointerClick(PointerEventData& data) override;

private:
    Event onClick;
};

}  // namespace Engine
