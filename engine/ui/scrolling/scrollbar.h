#pragma once

#include "engine/ui/button.h"

namespace Engine {

/// An upright bar whose handle slides within the handle's parent.
class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// 0 at the bottom, 1 at the top.
    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The handle's share of the track.
    float Size() const { return size; }
    void SetSize(float share);
    Event& OnValueChanged() { return onValueChanged; }

    /// A touch beside the handle brings the handle there.
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnMove(AxisEventData& data) override;

protected:
    void OnEnable() override;

private:
    void PlaceHandle();
    /// How far up the track a screen position is, from 0 to 1.
    std::optional<float> TrackPosition(Vector2 screenPosition) const;

    Ref<RectTransform> handleRect;
    float value = 1;
    float size = 0.2f;
    Event onValueChanged;

    float grip = 0;  ///< Where the handle is held, in track lengths above its lower end.
};

}  // namespace Engine
