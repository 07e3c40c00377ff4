/*
 * Keeps a graphic's mesh cached and tells the canvas and the layout when the graphic changes.
 * Setters only mark the mesh as stale; CurrentMesh builds it on demand.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/fields.h"
#include "engine/ui/drawing/canvas_system.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields("color", color);
    fields("raycastTarget", raycastTarget);
    fields("raycastPadding", raycastPadding);
}

void Graphic::Awake() {
    GetRectTransform();
}

void Graphic::OnEnable() {
    CanvasSystem::HierarchyChanged();
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Graphic::OnDisable() {
    CanvasSystem::HierarchyChanged();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform);
}

void Graphic::OnTransformParentChanged() {
    CanvasSystem::HierarchyChanged();
}

void Graphic::SetShapeDirty() {
    SetVerticesDirty();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform);
}

const Ref<RectTransform>& Graphic::GetRectTransform() {
    if (!rectTransform) rectTransform = RectTransform::Of(GetGameObject());
    return rectTransform;
}

Rect Graphic::RaycastArea() {
    const Rect& rect = GetRectTransform()->GetRect();
    // Positive padding grows the area on both sides: (0, 0) to (100, 50) with padding (10, 5)
    // becomes (-10, -5) to (110, 55).
    return RectBetween(rect.Min() - raycastPadding, rect.Max() + raycastPadding);
}

const GraphicMesh& Graphic::CurrentMesh() {
    const Rect& rect = GetRectTransform()->GetRect();
    if (isMeshStale || rect != meshRect) {
        // The flag is cleared before building, so a mark set during BuildMesh holds until the next
        // call.
        isMeshStale = false;
        meshRect = rect;
        cachedMesh.Clear();
        BuildMesh(cachedMesh, meshRect);
    }
    return cachedMesh;
}

}  // namespace Engine
