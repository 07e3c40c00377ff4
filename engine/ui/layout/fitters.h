#pragma once

#include "engine/ui/layout/layout_rebuilder.h"

namespace Engine {

/// Gives its rectangle the size that its text, image or group asks for.
class ContentSizeFitter final : public LayoutController {
public:
    void Describe(Fields& fields) override;

    bool Fits(Axis axis) const { return axis == Horizontal ? horizontal : vertical; }
    void ApplyLayout(RectTransform& rect, Axis axis) override;

private:
    bool horizontal = false;
    bool vertical = false;
};

/// Keeps its rectangle's proportions.
class AspectRatioFitter final : public LayoutController {
public:
    enum class AspectMode { WidthControlsHeight = 0, HeightControlsWidth = 1, FitInParent = 2, EnvelopeParent = 3 };

    void Describe(Fields& fields) override;

    void ApplyLayout(RectTransform& rect, Axis axis) override;

private:
    AspectMode aspectMode = AspectMode::FitInParent;
    float aspectRatio = 16.0f / 9;
};

}  // namespace Engine
