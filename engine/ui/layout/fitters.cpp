/*
 * Sizes a rectangle during layout, either from what its components ask for or from a fixed ratio
 * of width to height. Each call handles one axis.
 */
#include "engine/ui/layout/fitters.h"

#include "engine/assets/fields.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

void ContentSizeFitter::Describe(Fields& fields) {
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

void ContentSizeFitter::ApplyLayout(RectTransform& rect, Axis axis) {
    if (Fits(axis)) rect.SetSize(axis, LayoutElement::PreferredSizeOf(rect, axis));
}

void AspectRatioFitter::Describe(Fields& fields) {
    fields("aspectMode", aspectMode);
    fields("aspectRatio", aspectRatio);
}

void AspectRatioFitter::ApplyLayout(RectTransform& rect, Axis axis) {
    // A ratio of zero or less would divide by zero or turn sizes negative.
    if (aspectRatio <= 0) return;
    if (aspectMode == AspectMode::WidthControlsHeight) {
        // The height waits for the vertical pass, when the width is settled: width 200 at ratio 2
        // gives 100.
        if (axis == Vertical) rect.SetSize(Vertical, rect.Size().x / aspectRatio);
    } else if (aspectMode == AspectMode::HeightControlsWidth) {
        rect.SetSize(Horizontal, rect.Size().y * aspectRatio);
    } else {
        // Stretched, it hears of every change in its parent's size.
        rect.SetAnchorMin(Vector2(0));
        rect.SetAnchorMax(Vector2(1));
        const Vector2 room = rect.ParentArea().Size();
        // In a room of 300 by 100 at ratio 2 the candidate widths are 300 and 200. Fitting takes
        // 200 by 100, enveloping 300 by 150.
        const auto [inside, around] = std::minmax({room.x, room.y * aspectRatio});
        const float width = aspectMode == AspectMode::FitInParent ? inside : around;
        rect.SetSizeDelta(Vector2(width, width / aspectRatio) - room);
    }
}

}  // namespace Engine
