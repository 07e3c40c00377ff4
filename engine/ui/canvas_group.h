#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades the graphics of its object and all below it, and can shield them from the pointer.
class CanvasGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return alpha; }
    /// Clamped to 0-1. An invisible group still catches the pointer.
    void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }
    bool BlocksRaycasts() const { return blocksRaycasts; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float alpha = 1;
    bool blocksRaycasts = true;
};

}  // namespace Engine
