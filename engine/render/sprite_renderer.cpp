/*
 * Draws a sprite as a quad that is filled anew for each shape, so a changed sprite or colour shows
 * without any tracking.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
}

void SpriteRenderer::Awake() {
    if (!SharedMaterial()) SetMaterial(Assets::Load<Material>("Materials/Sprite"));
}

Renderer::Shape SpriteRenderer::BuildShape() {
    if (!sprite || color.a <= 0) return {};
    const Vector2 size = sprite->GetRect().Size() / sprite->PixelsPerUnit();
    const Rect uv = sprite->UvRect();
    // A sprite 200 pixels wide at 100 pixels per unit is 2 units wide. With a pivot of 0.5, its
    // left edge lies at (0 - 0.5) * 2 = -1 and its right edge at 1.
    const auto corner = [&](Vector2 at) {
        return Vertex{.position = {(at - sprite->Pivot()) * size, 0}, .uv = uv.Min() + at * uv.Size()};
    };
    quad->Clear();
    quad->AddQuad({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
    return {quad.Get(), GetTransform()->LocalToWorld(), sprite->GetTexture().Get(), color};
}

}  // namespace Engine
