/*
 * Draws a texture as a single quad that fills the rectangle or, on request, is fitted inside it
 * with its proportions kept.
 */
#include "engine/ui/raw_image.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "engine/ui/alignment.h"

namespace Engine {

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
    fields("preserveAspect", preserveAspect);
}

void RawImage::SetTexture(AssetRef<Texture> newTexture) {
    texture = std::move(newTexture);
    SetVerticesDirty();
}

void RawImage::BuildMesh(GraphicMesh& mesh, const Rect& rect) {
    if (!texture || rect.width <= 0 || rect.height <= 0) return;
    mesh.paint.texture = texture;
    // The pivot as a fraction: a minimum of -25 in a width of 100 gives 0.25.
    const Vector2 pivot = -rect.Min() / rect.Size();
    mesh.Add(Patch::Quad(preserveAspect ? FitInside(rect, texture->Size(), pivot) : rect, {0, 0, 1, 1}));
}

}  // namespace Engine
