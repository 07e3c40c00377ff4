#pragma once

#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace Engine {

/// Lines up the active children that have rectangles, from the left or from the top.
class LayoutGroup : public LayoutController, public ILayoutElement {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return spacing; }
    /// Whether a child's scale counts towards the height it takes.
    void SetChildScaleHeight(bool counts);

    float PreferredSize(Axis axis) override;
    void ApplyLayout(RectTransform& rect, Axis axis) override;

protected:
    explicit LayoutGroup(Axis direction) : direction(direction) {}

private:
    struct Slot {
        RectTransform* rect;
        float size;
        float scale;
        float flexibility;
        bool canResize;
    };

    /// Fills `slots` and returns the room they need, padding included.
    float Measure(Axis axis);
    bool ControlsSize(Axis axis) const { return axis == Horizontal ? childControlWidth : childControlHeight; }

    Axis direction;
    Vector4 padding{};  ///< Left, bottom, right, top.
    float spacing = 0;
    Alignment childAlignment = Alignment::Center;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool childScaleWidth = false;
    bool childScaleHeight = false;

    std::vector<Slot> slots;
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(Horizontal) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(Vertical) {}
};

}  // namespace Engine
