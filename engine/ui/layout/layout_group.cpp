/*
 * Lines up child rectangles along one direction and aligns or stretches them across it. Measure
 * gathers the children into `slots` and returns the size they need; ApplyLayout measures again,
 * then shares out the spare room and places each slot.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/assets/fields.h"
#include "engine/ui/layout/fitters.h"

namespace Engine {
namespace {

bool TakesPart(const RectTransform& rect) {
    const Ref<LayoutElement> element = rect.GetComponent<LayoutElement>();
    // The wish to be ignored counts only while its element is enabled.
    return rect.GetGameObject()->ActiveInHierarchy() && !(element && element->Enabled() && element->IgnoreLayout());
}

bool SizesItself(const RectTransform& rect, Axis axis) {
    const Ref<ContentSizeFitter> fitter = rect.GetComponent<ContentSizeFitter>();
    return fitter && fitter->IsActiveAndEnabled() && fitter->Fits(axis);
}

}  // namespace

void LayoutGroup::Describe(Fields& fields) {
    fields("padding", padding);
    fields("spacing", spacing);
    fields("childAlignment", childAlignment);
    fields("childControlWidth", childControlWidth);
    fields("childControlHeight", childControlHeight);
    fields("childForceExpandWidth", childForceExpandWidth);
    fields("childForceExpandHeight", childForceExpandHeight);
    fields("childScaleWidth", childScaleWidth);
    fields("childScaleHeight", childScaleHeight);
}

void LayoutGroup::SetChildScaleHeight(bool counts) {
    childScaleHeight = counts;
    SetDirty();
}

float LayoutGroup::PreferredSize(Axis axis) {
    return Measure(axis);
}

float LayoutGroup::Measure(Axis axis) {
    const bool expands = axis == Horizontal ? childForceExpandWidth : childForceExpandHeight;
    const bool countsScale = axis == Horizontal ? childScaleWidth : childScaleHeight;
    // The slots are rebuilt on each call, so the reversal in ApplyLayout does not carry over.
    slots.clear();
    float needed = 0;
    for (const Ref<Transform>& child : GetTransform()->Children()) {
        RectTransform* rect = child->GetComponent<RectTransform>().Get();
        if (!rect || !TakesPart(*rect)) continue;
        const bool isFitted = SizesItself(*rect, axis);
        const Slot slot{
            .rect = rect,
            .size = ControlsSize(axis) || isFitted ? LayoutElement::PreferredSizeOf(*rect, axis) : rect->Size()[axis],
            .scale = countsScale ? child->LocalScale()[axis] : 1,
            .flexibility = std::max(LayoutElement::FlexibleSizeOf(*rect, axis), expands ? 1.0f : 0.0f),
            .canResize = ControlsSize(axis) && !isFitted};
        const float length = slot.size * slot.scale;
        // Along the direction lengths add up, with spacing before each child but the first: 30 and
        // 50 with spacing 10 need 90. Across it the longest decides, here 50.
        needed = axis == direction ? needed + length + (slots.empty() ? 0 : spacing) : std::max(needed, length);
        slots.push_back(slot);
    }
    return needed + padding[axis] + padding[axis + 2];
}

void LayoutGroup::ApplyLayout(RectTransform& rect, Axis axis) {
    // Measure also fills the slots used below. Its result includes padding and spacing, so the
    // spare room is what is truly left, and is negative when the children overflow.
    const float spare = rect.Size()[axis] - Measure(axis);
    const float low = rect.GetRect().Min()[axis] + padding[axis];
    const float high = rect.GetRect().Max()[axis] - padding[axis + 2];
    const float align = AlignmentPoint(childAlignment)[axis];

    const auto place = [&](const Slot& slot, float cellStart, float cellLength, float size) {
        slot.rect->SetSize(axis, size);
        const float length = size * slot.scale;
        // Finds where the child's pivot belongs. In a cell of 100 from 0, a length of 40 with
        // alignment and pivot at 0.5 gives 30 + 20 = 50.
        const float pivot = cellStart + (cellLength - length) * align + length * slot.rect->Pivot()[axis];
        Vector2 position = slot.rect->AnchoredPosition();
        // Moving by the difference from the present place spares any reckoning with the child's
        // anchors.
        position[axis] += pivot - slot.rect->GetTransform()->LocalPosition()[axis];
        slot.rect->SetAnchoredPosition(position);
    };

    if (axis != direction) {
        for (const Slot& slot : slots) {
            // Across the direction a child that may be resized is stretched if flexible, and cut
            // down if too long. With 100 available, an inflexible 140 becomes 100 but a 60 stays
            // and is aligned.
            const bool fills = slot.canResize && (slot.flexibility > 0 || slot.size > high - low);
            place(slot, low, high - low, fills ? high - low : slot.size);
        }
        return;
    }

    float flexibility = 0;
    for (const Slot& slot : slots) flexibility += slot.flexibility;
    // A spare 90 over flexibilities 1 and 2 gives a share of 30, so the children gain 30 and 60.
    const float share = flexibility > 0 && spare > 0 ? spare / flexibility : 0;
    // Flexible children use up the spare room; without them the whole run is shifted by the
    // alignment instead.
    float cursor = low + (share > 0 ? 0 : spare * align);
    // The first child is the topmost, and the cursor runs upwards.
    if (axis == Vertical) std::ranges::reverse(slots);
    for (const Slot& slot : slots) {
        const float extra = share * slot.flexibility;
        const float cell = slot.size * slot.scale + extra;
        // `place` multiplies by the scale, so the extra is divided by it first: size 40 at scale
        // 0.5 with 30 extra becomes 100, which fills the cell of 50. A scale of 0 keeps its size,
        // as it cannot divide.
        place(slot, cursor, cell, slot.canResize && slot.scale > 0 ? slot.size + extra / slot.scale : slot.size);
        cursor += cell + spacing;
    }
}

}  // namespace Engine
