/*
 * Ensures that the object has a rectangle, and reports enabling and disabling as hierarchy
 * changes.
 */
#include "engine/ui/scrolling/rect_mask.h"

#include "engine/ui/drawing/canvas_system.h"

namespace Engine {

void RectMask::OnEnable() {
    RectTransform::Of(GetGameObject());
    CanvasSystem::HierarchyChanged();
}

void RectMask::OnDisable() {
    CanvasSystem::HierarchyChanged();
}

}  // namespace Engine
