#pragma once

#include "engine/assets/event.h"
#include "engine/ui/events/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Scrollbar;

/// Slides its content, a child of the viewport, up and down by drag, wheel and scroll bar. Runs on unscaled time.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    void Describe(Fields& fields) override;

    const Ref<RectTransform>& Content() const { return content; }
    void SetContent(const Ref<RectTransform>& newContent) { content = newContent; }
    /// Its own rectangle unless another is authored.
    Ref<RectTransform> Viewport() const;

    /// 1 at the top and 0 at the bottom; 1 while everything fits.
    float VerticalNormalizedPosition() const;
    /// Clamped; stops any gliding.
    void SetVerticalNormalizedPosition(float position);
    Event& OnValueChanged() { return onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData&) override { velocity = 0; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData&) override { isDragging = false; }
    void OnScroll(PointerEventData& data) override;

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// How far the content can rise above the viewport's top, and how far it has.
    float Range() const;
    float Offset() const;
    void SetOffset(float offset);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    Ref<Scrollbar> verticalScrollbar;
    float scrollSensitivity = 60;    ///< Units for each notch of the wheel.
    float decelerationRate = 0.05f;  ///< The share of its speed that a glide keeps after a second.
    Event onValueChanged;

    bool isDragging = false;
    float dragOrigin = 0;
    float velocity = 0;
    float lastOffset = 0;
};

}  // namespace Engine
