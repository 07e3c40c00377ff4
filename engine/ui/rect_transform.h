#pragma once

#include <limits>
#include <optional>

#include "engine/scene/component.h"

namespace Engine {

/// Common anchors with their pivots. The last seven follow the parent's width, its height or both.
enum class Anchor {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
    Stretch = 9,
    StretchTop = 10,
    StretchX = 11,
    StretchBottom = 12,
    StretchLeft = 13,
    StretchY = 14,
    StretchRight = 15,
};

/// Indexes a Vector2.
enum Axis { Horizontal = 0, Vertical = 1 };

/// A rectangle anchored in the nearest rectangle above it. It keeps its pivot at the object's origin by writing the
/// transform's local x and y; moving the transform instead is allowed, and counts as a new anchored position.
class RectTransform final : public Component {
public:
    /// The object's rectangle. An object without one is given one that fills its parent.
    static Ref<RectTransform> Of(const Ref<GameObject>& object);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// Fractions of the parent's rectangle, from its lower left.
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vector2 anchor) { Set(anchorMin, anchor); }
    void SetAnchorMax(Vector2 anchor) { Set(anchorMax, anchor); }
    /// Changing the pivot keeps the anchored position, so it shifts the rectangle.
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 newPivot) { Set(pivot, newPivot); }
    Vector2 AnchoredPosition();
    void SetAnchoredPosition(Vector2 newPosition);
    /// The size beyond the span of the anchors: simply the size where they coincide.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 size) { Set(sizeDelta, size); }
    /// Sets the resulting size whatever the anchors are.
    void SetSize(Axis axis, float size);

    /// In the object's own space.
    const Rect& GetRect() const { return rect; }
    Vector2 Size() const { return rect.Size(); }
    /// Empty when no object above has a rectangle.
    Ref<RectTransform> ParentRect() const;
    Rect ParentArea() const;

    /// Where a point of the object's own space shows on the screen, in pixels; nothing without a canvas or camera.
    std::optional<Vector2> LocalToScreenPoint(Vector2 point) const;
    /// The point of the rectangle's plane, in its own space, that lies under a screen position.
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPosition) const;
    /// The same for a ray in world space.
    std::optional<Vector2> Intersect(const Ray& ray) const;

    /// For a canvas that covers a screen: while a size is given it replaces the anchors, and the transform is left
    /// alone.
    void Drive(std::optional<Vector2> size);

private:
    static constexpr float FromAnchor = std::numeric_limits<float>::infinity();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override;

    void Set(Vector2& field, Vector2 value);
    void ApplyAnchor();
    void Place();
    static void PlaceChildren(const Transform& parent);

    Anchor anchor = Anchor::Center;
    Vector2 anchorMin{FromAnchor};
    Vector2 anchorMax{FromAnchor};
    Vector2 pivot{FromAnchor};
    Vector2 sizeDelta{FromAnchor};
    Vector2 position{};
    std::optional<Vector4> margin;

    /// The local position last written, which tells when someone else has moved the transform.
    Vector2 placedAt{};
    std::optional<Ref<Transform>> placedUnder;
    std::optional<Vector2> drivenSize;
    Rect rect;
};

}  // namespace Engine
