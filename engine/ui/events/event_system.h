#pragma once

#include <vector>

#include "engine/ui/events/base_input_module.h"
#include "engine/ui/events/touch_gestures.h"

namespace Engine {

/// Runs the input module and the touch gestures before each frame's updates, and keeps the selected object.
class EventSystem final : public Component {
public:
    /// The one that has been enabled longest; the others rest.
    static Ref<EventSystem> Current();

    void Describe(Fields& fields) override;

    /// Replaces `results` with the hits of every ray caster: the interface before the world, the topmost or nearest
    /// first.
    void RaycastAll(PointerEventData& data, std::vector<RaycastResult>& results);

    bool IsPointerOverGameObject(int pointerId) const;
    int PixelDragThreshold() const { return pixelDragThreshold; }

    const Ref<GameObject>& CurrentSelectedGameObject() const { return selected; }
    /// Tells the old object and the new one. An empty object clears the selection.
    void SetSelectedGameObject(const Ref<GameObject>& object, BaseEventData& data);
    void SetSelectedGameObject(const Ref<GameObject>& object);

    /// The frame calls this on the current one.
    void Step();

private:
    void OnEnable() override;
    void OnDisable() override;

    void SwitchModule(const Ref<BaseInputModule>& module);

    int pixelDragThreshold = 10;

    Ref<BaseInputModule> currentModule;
    Ref<GameObject> selected;
    TouchGestures gestures;
};

}  // namespace Engine
