#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace Engine {

/// A rectangle of a texture.
class Sprite : public Asset {
public:
    Sprite() = default;
    /// The whole of `texture`, under its name.
    explicit Sprite(AssetRef<Texture> texture, Vector2 pivot = Vector2(0.5f));

    void Describe(Fields& fields) override;

    const AssetRef<Texture>& GetTexture() const { return texture; }
    /// In pixels of the texture.
    Rect GetRect() const;
    /// The same in texture coordinates.
    Rect UvRect() const;
    /// The edges that slicing does not stretch, in pixels: left, bottom, right, top.
    Vector4 Border() const { return border; }
    /// From (0, 0) at the lower left to (1, 1).
    Vector2 Pivot() const { return pivot; }
    float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    friend class SpriteAtlas;

    AssetRef<Texture> texture;
    Rect rect;
    Vector4 border{};
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 100;
};

/// Named sprites on one texture. They are its parts, too.
class SpriteAtlas : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// Empty when there is none of that name.
    AssetRef<Sprite> GetSprite(std::string_view name) const;
    AssetRef<Asset> Part(std::string_view name) override { return GetSprite(name); }

private:
    struct Entry {
        std::string name;
        AssetRef<Sprite> sprite = MakeAsset<Sprite>();

        void Describe(Fields& fields);
    };

    AssetRef<Texture> texture;
    std::vector<Entry> entries;
};

}  // namespace Engine
