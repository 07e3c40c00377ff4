#pragma once

#include "engine/ui/events/base_raycaster.h"

namespace Engine {

/// Lets the pointer hit the graphics below its object, down to the next object with a ray caster of its own.
class GraphicRaycaster final : public BaseRaycaster {
public:
    void Raycast(PointerEventData& data, std::vector<RaycastResult>& resultAppendList) override;
    Ref<Camera> EventCamera() override;
    /// Overlays come before the other canvases.
    int Priority() override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
