#pragma once

#include "game/menus/ui_button_component.h"

namespace Common {

/// Switches the two arrows beside a value off at the ends of its range.
class UIUpDownButtonController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetValueUpdate(float max, float min, float current);

    float MaxValue() const { return maxValue; }
    float MinValue() const { return minValue; }
    float CurrentValue() const { return currentValue; }

private:
    void Awake() override { controllerButton = GetComponent<UIButtonComponent>(); }

    Engine::Ref<UIButtonComponent> upButton;
    Engine::Ref<UIButtonComponent> downButton;
    Engine::Ref<UIButtonComponent> controllerButton;  ///< The value between them.
    float maxValue = 1;
    float minValue = 0;
    float currentValue = 0;
};

/// Sits on such an arrow, for content to wire to. The arrows have no look of their own for being selected.
class UIUpDownButtonComponent : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayUpDownSelectAnim() {}
    void PlayUpDownDeselectAnim() {}

private:
    void Awake() override { updownButton = GetComponent<UIButtonComponent>(); }

    Engine::Ref<UIButtonComponent> updownButton;
};

}  // namespace Common
