#include "engine/ui/font_asset.h"

#include <utility>

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "engine/text/text_layout.h"

namespace Engine {

FontAsset::FontAsset(Typeface typeface) : face(std::move(typeface)) {
    // The rows stay in the file's order, so v runs down the atlas as a glyph's y does.
    atlas = MakeAsset<Texture2D>(Bitmap{face.atlasWidth, face.atlasHeight, 1, std::exchange(face.atlas, {})});
}

const AssetRef<Material>& FontAsset::GetMaterial() {
    if (!material) {
        AssetRef<Shader> shader = Assets::Load<Shader>("Shaders/Text");
        material = shader ? MakeAsset<Material>(std::move(shader)) : MakeAsset<Material>();
        material->SetName(Name());
    }
    return material;
}

std::string FontAsset::MissingCharacters(std::string_view text) const {
    TextLayout layout;
    layout.Shape(face, text, 0);
    return EncodeUtf8(layout.Missing());
}

}  // namespace Engine
