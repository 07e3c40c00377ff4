/*
 * Turns a pointer into a ray for the canvas above this object and lets the root canvas's tree find
 * the hits. Enabling or disabling it reports a hierarchy change, because a ray caster bounds which
 * graphics belong to which caster.
 */
#include "engine/ui/events/graphic_raycaster.h"

#include "engine/ui/canvas.h"
#include "engine/ui/drawing/canvas_system.h"
#include "engine/ui/drawing/canvas_tree.h"

namespace Engine {

void GraphicRaycaster::OnEnable() {
    BaseRaycaster::OnEnable();
    CanvasSystem::HierarchyChanged();
}

void GraphicRaycaster::OnDisable() {
    BaseRaycaster::OnDisable();
    CanvasSystem::HierarchyChanged();
}

void GraphicRaycaster::Raycast(PointerEventData& data, std::vector<RaycastResult>& resultAppendList) {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas) return;
    // The pointer's own world ray counts only on a world-space canvas; elsewhere the screen
    // position makes the ray. If that gives none, nothing is appended.
    const bool takesWorldRay = data.worldRay && canvas->EffectiveMode() == RenderMode::WorldSpace;
    const std::optional<Ray> ray = takesWorldRay ? data.worldRay : canvas->ScreenPointToRay(data.position);
    if (ray) canvas->RootCanvas().Tree().Raycast(*this, *ray, data.position, resultAppendList);
}

Ref<Camera> GraphicRaycaster::EventCamera() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

int GraphicRaycaster::Priority() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    // The event system sorts higher priorities first, and a hit without a module counts as 0.
    return canvas && canvas->EffectiveMode() == RenderMode::ScreenSpaceOverlay ? 2 : 1;
}

}  // namespace Engine
