#pragma once

#include "engine/ui/rect_transform.h"

namespace Engine {

/// A component that has a wish for its rectangle's size. A negative answer is no wish.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    /// Heights are asked for once the widths are settled.
    virtual float PreferredSize(Axis axis) = 0;
};

/// States an object's wishes towards layout groups and fitters, overruling those of its text, image or group.
class LayoutElement final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    bool IgnoreLayout() const { return ignoreLayout; }

    /// The size that a rectangle's components ask for; its present size when none does.
    static float PreferredSizeOf(RectTransform& rect, Axis axis);
    /// Its share of a group's spare room.
    static float FlexibleSizeOf(RectTransform& rect, Axis axis);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool ignoreLayout = false;
    Vector2 minSize{0};
    Vector2 preferredSize{-1};
    Vector2 flexibleSize{0};
};

}  // namespace Engine
