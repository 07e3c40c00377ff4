#pragma once

#include "engine/assets/asset.h"
#include "engine/text/typeface.h"

namespace Engine {

class Material;
class Texture;

/// A baked `.font` file.
class FontAsset final : public Asset {
public:
    explicit FontAsset(Typeface typeface);

    /// The metrics; the atlas has moved into the texture.
    const Typeface& Face() const { return face; }
    const AssetRef<Texture>& Atlas() const { return atlas; }
    /// The font's plain material.
    const AssetRef<Material>& GetMaterial();

    /// The characters of `text` that the font cannot show, each once.
    std::string MissingCharacters(std::string_view text) const;

private:
    Typeface face;
    AssetRef<Texture> atlas;
    AssetRef<Material> material;
};

}  // namespace Engine
