/*
 * Turns a value from 0 to 1 into the handle's vertical anchors, and a pointer's place on the track
 * back into a value. The handle takes up its size, so the value runs over the remaining 1 - size
 * in both directions. SetValue tells the listeners, while SetValueWithoutNotify lets an owner show
 * its own state here without hearing it back.
 */
#include "engine/ui/scrolling/scrollbar.h"

#include "engine/assets/fields.h"

namespace Engine {
namespace {

/// A smaller handle would be hard to catch.
constexpr float LeastSize = 0.08f;
constexpr float MoveStep = 0.1f;

}  // namespace

void Scrollbar::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("handleRect", handleRect);
    fields("value", value);
    fields("size", size);
    fields("onValueChanged", onValueChanged);
}

void Scrollbar::OnFieldsChanged() {
    Selectable::OnFieldsChanged();
    PlaceHandle();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    PlaceHandle();
}

void Scrollbar::SetValue(float newValue) {
    // Compared after clamping, so pushing on against an end notifies nobody.
    if (Clamp01(newValue) == value) return;
    SetValueWithoutNotify(newValue);
    onValueChanged.Invoke();
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    value = Clamp01(newValue);
    PlaceHandle();
}

void Scrollbar::SetSize(float share) {
    size = std::clamp(share, LeastSize, 1.0f);
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    if (!handleRect || !IsActiveAndEnabled()) return;
    // A value of 0.5 with a size of 0.2 puts the handle from 0.4 to 0.6.
    const float bottom = value * (1 - size);
    // A handle authored with a height of its own would otherwise add it to its share.
    if (handleRect->AnchorMin().y == handleRect->AnchorMax().y) handleRect->SetSize(Vertical, 0);
    handleRect->SetAnchorMin({handleRect->AnchorMin().x, bottom});
    handleRect->SetAnchorMax({handleRect->AnchorMax().x, bottom + size});
}

std::optional<float> Scrollbar::TrackPosition(Vector2 screenPosition) const {
    const Ref<RectTransform> track = handleRect ? handleRect->ParentRect() : nullptr;
    // A handle that fills the track has nowhere to go, and OnDrag would divide by zero.
    if (!track || !Interactable() || size >= 1 || track->Size().y <= 0) return std::nullopt;
    const std::optional<Vector2> point = track->ScreenToLocalPoint(screenPosition);
    return point ? std::optional((point->y - track->GetRect().y) / track->Size().y) : std::nullopt;
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& data) {
    const std::optional<float> position = TrackPosition(data.position);
    if (!position) return;
    // With that same handle, a press at 0.45 gives a grip of 0.05 and moves nothing. A press at
    // 0.8 gives 0.4, beyond the handle, so it is taken by its middle and brought there at once.
    grip = *position - value * (1 - size);
    if (grip >= 0 && grip <= size) return;
    grip = size / 2;
    OnDrag(data);
}

void Scrollbar::OnDrag(PointerEventData& data) {
    if (const std::optional<float> position = TrackPosition(data.position)) SetValue((*position - grip) / (1 - size));
}

void Scrollbar::OnMove(AxisEventData& data) {
    if (!Interactable()) return;
    if (data.moveDir == MoveDirection::Up) SetValue(value + MoveStep);
    if (data.moveDir == MoveDirection::Down) SetValue(value - MoveStep);
}

}  // namespace Engine
