/*
 * Slides the content by its anchored position, with drag, wheel, glide and scroll bar all ending
 * in SetOffset, which clamps to the range. LateUpdate runs the glide, then updates the bar without
 * notifying, since the bar's listener would stop the glide, and last reports a changed offset. The
 * offset is read from the transform each time, so moves made elsewhere are noticed.
 */
#include "engine/ui/scrolling/scroll_rect.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scrolling/scrollbar.h"

namespace Engine {
namespace {

/// Units a second; a slower glide stops.
constexpr float LeastSpeed = 5;
/// How quickly the gliding speed follows that of the finger, in 1/s.
constexpr float SpeedResponse = 15;

}  // namespace

void ScrollRect::Describe(Fields& fields) {
    fields("content", content);
    fields("viewport", viewport);
    fields("verticalScrollbar", verticalScrollbar);
    fields("scrollSensitivity", scrollSensitivity);
    fields("decelerationRate", decelerationRate);
    fields("onValueChanged", onValueChanged);
}

void ScrollRect::Awake() {
    viewport = Viewport();
    if (!verticalScrollbar) return;
    verticalScrollbar->OnValueChanged().AddListener(
        this, [this] { SetVerticalNormalizedPosition(verticalScrollbar->Value()); });
}

void ScrollRect::OnDisable() {
    isDragging = false;
    velocity = 0;
}

Ref<RectTransform> ScrollRect::Viewport() const {
    return viewport ? viewport : RectTransform::Of(GetGameObject());
}

float ScrollRect::Range() const {
    if (!content) return 0;
    // Content 900 tall in a viewport of 300 can rise by 600; content that fits gives 0.
    return std::max(content->Size().y * content->GetTransform()->LocalScale().y - Viewport()->Size().y, 0.0f);
}

float ScrollRect::Offset() const {
    if (!content) return 0;
    const Transform& transform = *content->GetTransform();
    // Compared directly with the viewport's rectangle, which needs the content to be its direct
    // child.
    const float top = transform.LocalPosition().y + content->GetRect().Max().y * transform.LocalScale().y;
    return top - Viewport()->GetRect().Max().y;
}

void ScrollRect::SetOffset(float offset) {
    constexpr float Negligible = 1e-3f;
    const float shift = std::clamp(offset, 0.0f, Range()) - Offset();
    if (content && std::abs(shift) > Negligible) {
        content->SetAnchoredPosition(content->AnchoredPosition() + Vector2(0, shift));
    }
}

float ScrollRect::VerticalNormalizedPosition() const {
    return 1 - InverseLerp(0, Range(), Offset());
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    // A pending layout may still change the content's height, and with it the range.
    Canvas::ForceUpdateCanvases();
    velocity = 0;
    SetOffset((1 - position) * Range());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    // Measured from the press, so the way covered before the drag began is made up by the first
    // OnDrag.
    const std::optional<Vector2> point = Viewport()->ScreenToLocalPoint(data.pressPosition);
    isDragging = point.has_value();
    if (point) dragOrigin = point->y - Offset();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    const std::optional<Vector2> point = Viewport()->ScreenToLocalPoint(data.position);
    if (isDragging && point) SetOffset(point->y - dragOrigin);
}

void ScrollRect::OnScroll(PointerEventData& data) {
    velocity = 0;
    SetOffset(Offset() - data.scrollDelta.y * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
    const float elapsed = Time::UnscaledDeltaTime();
    if (isDragging) {
        // At 60 frames a second the speed closes a quarter of the gap each frame. Without elapsed
        // time there is no speed to measure.
        if (elapsed > 0) velocity = Lerp(velocity, (Offset() - lastOffset) / elapsed, elapsed * SpeedResponse);
    } else {
        // The power makes the slowing independent of the frame rate.
        velocity *= std::pow(decelerationRate, elapsed);
        if (std::abs(velocity) < LeastSpeed) velocity = 0;
        // Also brings back content that has shrunk or been moved out of range.
        SetOffset(Offset() + velocity * elapsed);
    }

    if (verticalScrollbar) {
        const float height = Viewport()->Size().y;
        // A viewport of 300 with a range of 600 gives a handle of one third.
        verticalScrollbar->SetSize(height > 0 ? height / (height + Range()) : 1);
        verticalScrollbar->SetValueWithoutNotify(VerticalNormalizedPosition());
    }
    if (std::exchange(lastOffset, Offset()) != Offset()) onValueChanged.Invoke();
}

}  // namespace Engine
