/*
 * Turns anchors, pivot, position and size into a rectangle in the object's own space and a local
 * position for its transform. Place does the work: it resolves unset fields, takes in a move made
 * on the transform from elsewhere, writes the position and, if the rectangle changed, places the
 * rectangles below and marks the layout. Setters, field changes and a new parent all lead there,
 * so results flow from parent to child.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/drawing/canvas_system.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace Engine {
namespace {

constexpr float DefaultSize = 100;

/// The lower left and upper right anchors of each `Anchor`. The pivot lies half way between them.
constexpr std::array<Vector4, 16> AnchorCorners = {{
    {0, 1, 0, 1},
    {0.5f, 1, 0.5f, 1},
    {1, 1, 1, 1},
    {0, 0.5f, 0, 0.5f},
    {0.5f, 0.5f, 0.5f, 0.5f},
    {1, 0.5f, 1, 0.5f},
    {0, 0, 0, 0},
    {0.5f, 0, 0.5f, 0},
    {1, 0, 1, 0},
    {0, 0, 1, 1},
    {0, 1, 1, 1},
    {0, 0.5f, 1, 0.5f},
    {0, 0, 1, 0},
    {0, 0, 0, 1},
    {0.5f, 0, 0.5f, 1},
    {1, 0, 1, 1},
}};

}  // namespace

Ref<RectTransform> RectTransform::Of(const Ref<GameObject>& object) {
    if (Ref<RectTransform> existing = object->GetComponent<RectTransform>()) return existing;
    const auto added = MakeShared<RectTransform>();
    added->anchor = Anchor::Stretch;
    object->Attach(added);
    added->Place();
    // Rectangles below were anchored in a higher one or in none until now. Place passes the change
    // on only if the new rectangle differs from an empty one, so it is done here in any case.
    PlaceChildren(*object->GetTransform());
    return added.get();
}

void RectTransform::Describe(Fields& fields) {
    fields("anchor", anchor);
    fields("anchorMin", anchorMin);
    fields("anchorMax", anchorMax);
    fields("pivot", pivot);
    fields("position", position);
    fields("size", sizeDelta);
    fields("margin", margin);
    // Never authored. A copy needs it, or it would take its local position for a move.
    fields("placedAt", placedAt);
}

void RectTransform::OnFieldsChanged() {
    Place();
}

void RectTransform::OnEnable() {
    Place();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnDisable() {
    // Marking starts at the parent because a rectangle that is no longer active in the hierarchy
    // would be ignored.
    LayoutRebuilder::MarkLayoutForRebuild(ParentRect());
}

void RectTransform::OnTransformParentChanged() {
    Place();
}

void RectTransform::OnTransformChildrenChanged() {
    CanvasSystem::HierarchyChanged();
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

Vector2 RectTransform::AnchoredPosition() {
    Place();
    return position;
}

void RectTransform::SetAnchoredPosition(Vector2 newPosition) {
    // Takes in a pending move of the transform first, or the Place inside Set would add that move
    // to the new position.
    Place();
    Set(position, newPosition);
}

void RectTransform::SetSize(Axis axis, float size) {
    ApplyAnchor();
    Vector2 delta = sizeDelta;
    // In a parent 400 wide, anchors at 0.25 and 0.75 span 200, so a size of 250 needs a delta of
    // 50. The anchors must be resolved by now, since unset ones are infinite.
    delta[axis] = size - ParentArea().Size()[axis] * (anchorMax[axis] - anchorMin[axis]);
    SetSizeDelta(delta);
}

void RectTransform::Set(Vector2& field, Vector2 value) {
    if (field == value) return;
    field = value;
    Place();
}

void RectTransform::Drive(std::optional<Vector2> size) {
    if (size == drivenSize) return;
    drivenSize = size;
    // What was written to the transform while the size was driven must not count as a move once
    // the anchors apply again.
    placedAt = GetTransform()->LocalPosition();
    Place();
}

Ref<RectTransform> RectTransform::ParentRect() const {
    const GameObject* parent = GetGameObject()->ParentObject();
    return parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentArea() const {
    const Ref<RectTransform> parent = ParentRect();
    return parent ? parent->rect : Rect{};
}

// Fills in each component that is still FromAnchor, so authored values win over the preset.
// Repeated calls change nothing more.
void RectTransform::ApplyAnchor() {
    const Vector4 corners = AnchorCorners[static_cast<std::size_t>(anchor)];
    for (const Axis axis : {Horizontal, Vertical}) {
        if (anchorMin[axis] == FromAnchor) anchorMin[axis] = corners[axis];
        if (anchorMax[axis] == FromAnchor) anchorMax[axis] = corners[axis + 2];
        if (pivot[axis] == FromAnchor) pivot[axis] = (corners[axis] + corners[axis + 2]) / 2;
        const bool isStretched = anchorMin[axis] != anchorMax[axis];
        if (sizeDelta[axis] == FromAnchor) sizeDelta[axis] = isStretched ? 0 : DefaultSize;
        // Margins of 10 and 30 with a pivot of 0.5 take 40 off the size and move the position by
        // -10. Where the anchors coincide the margin has no effect.
        if (margin && isStretched) {
            const float before = (*margin)[axis];
            const float after = (*margin)[axis + 2];
            sizeDelta[axis] -= before + after;
            position[axis] += LerpUnclamped(before, -after, pivot[axis]);
        }
    }
    // The margin is now part of size and position; if kept, it would be taken off again at every
    // placement.
    margin.reset();
}

void RectTransform::Place() {
    ApplyAnchor();
    Transform& transform = *GetTransform();
    Rect placed;
    if (drivenSize) {
        placed = {-drivenSize->x / 2, -drivenSize->y / 2, drivenSize->x, drivenSize->y};
    } else {
        const Rect area = ParentArea();
        const Vector2 span = area.Size() * (anchorMax - anchorMin);
        // The point that the position counts from: the pivot's share of the way between the
        // anchors.
        const Vector2 origin = area.Min() + area.Size() * anchorMin + span * pivot;
        const Vector3 local = transform.LocalPosition();
        if (Vector2(local) != placedAt) {
            // Under the same parent the difference is added: from 10 to 15 raises the position by
            // 5. Under a new parent the old offset means nothing, so the position is measured
            // afresh from the new origin.
            const bool hasNewParent = placedUnder && *placedUnder != transform.Parent();
            position = hasNewParent ? Vector2(local) - origin : position + (Vector2(local) - placedAt);
        }
        placedAt = origin + position;
        placedUnder = transform.Parent();
        if (Vector2(local) != placedAt) transform.SetLocalPosition({placedAt, local.z});

        const Vector2 size = span + sizeDelta;
        placed = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    // A mere move stops here, since the children's area is given in this object's own space and
    // stays the same.
    if (placed == rect) return;
    rect = placed;
    PlaceChildren(transform);
    LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::PlaceChildren(const Transform& parent) {
    for (const Ref<Transform>& child : parent.Children()) {
        const Ref<RectTransform> childRect = child->GetComponent<RectTransform>();
        if (!childRect) {
            // Rectangles below a plain object anchor in the nearest one above it, so the walk goes
            // through.
            PlaceChildren(*child);
        } else if (childRect->placedUnder) {
            // One that has never been placed may still be waiting for its fields.
            childRect->Place();
        }
    }
}

std::optional<Vector2> RectTransform::LocalToScreenPoint(Vector2 point) const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->WorldToScreenPoint(GetTransform()->TransformPoint({point, 0})) : std::nullopt;
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screenPosition) const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    const std::optional<Ray> ray = canvas ? canvas->ScreenPointToRay(screenPosition) : std::nullopt;
    return ray ? Intersect(*ray) : std::nullopt;
}

std::optional<Vector2> RectTransform::Intersect(const Ray& ray) const {
    // Solves origin + x * right + y * up = ray.GetPoint(distance), which holds for a flattened z scale too.
    const Matrix4& toWorld = GetTransform()->LocalToWorld();
    const glm::mat3 basis(Vector3{toWorld[0]}, Vector3{toWorld[1]}, -ray.direction);
    // A ray along the plane, or an x or y scale of zero, leaves no single solution.
    if (!std::isnormal(glm::determinant(basis))) return std::nullopt;
    const Vector3 solution = glm::inverse(basis) * (ray.origin - Vector3(toWorld[3]));
    // The third component is the distance along the ray, so a negative one lies behind its start.
    if (solution.z < 0) return std::nullopt;
    return Vector2(solution);
}

}  // namespace Engine
