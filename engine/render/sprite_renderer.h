#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace Engine {

/// Draws a sprite in its object's x and y, about the sprite's pivot. Its material is "Materials/Sprite" by default.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    const AssetRef<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(AssetRef<Sprite> value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

protected:
    void Awake() override;

private:
    Shape BuildShape() override;

    AssetRef<Sprite> sprite;
    Color color = Color::White;
    AssetRef<Mesh> quad = MakeAsset<Mesh>(PrimitiveShape::Quad);
};

}  // namespace Engine
