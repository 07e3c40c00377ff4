#pragma once

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "engine/ui/drawing/graphic_mesh.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

/// Something that a canvas draws in a rectangle. An object shows one graphic.
class Graphic : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { SetVerticesDirty(); }

    virtual Color GetColor() const { return color; }
    virtual void SetColor(Color newColor) { color = newColor; }
    /// Multiplies the colour; a button shows its state with it.
    Color Tint() const { return tint; }
    void SetTint(Color newTint) { tint = newTint; }

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool isTarget) { raycastTarget = isTarget; }
    /// The rectangle with its padding, in which the pointer hits it.
    Rect RaycastArea();

    const Ref<RectTransform>& GetRectTransform();

    /// Has the shape made again before it is next drawn. A new colour, pose or size is noticed without this.
    void SetVerticesDirty() { isMeshStale = true; }
    /// The shape as it is now.
    const GraphicMesh& CurrentMesh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

    /// The shape has changed in a way that may change the size it asks for.
    void SetShapeDirty();
    /// Fills the empty `mesh` with the shape for `rect`.
    virtual void BuildMesh(GraphicMesh& mesh, const Rect& rect) = 0;

private:
    Color color = Color::White;
    bool raycastTarget = true;
    Vector2 raycastPadding{};

    Color tint = Color::White;
    Ref<RectTransform> rectTransform;
    GraphicMesh cachedMesh;
    Rect meshRect;
    bool isMeshStale = true;
};

}  // namespace Engine
