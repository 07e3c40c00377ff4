/*
 * Dresses a text component in a font, a font material and spacing. `Initialize` takes the pair
 * from `FontManager`, where a temporary pair goes before the held one, and `Apply` sets it on the
 * text.
 */
#include "game/core/text/font_asset_selector.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "game/core/parameters/parameter_manager.h"

using namespace Engine;

namespace Corvalen {

void FontAssetComponent::Describe(Fields& fields) {
    fields("fontType", fontType);
    fields("materialType", materialType);
    fields("isOverrideSpacing", isOverrideSpacing);
    fields("spacingOffsetType", spacingOffsetType);
}

void FontAssetComponent::Apply(const AssetRef<FontAsset>& font, const AssetRef<Material>& material,
                               FontManager::LanguageType spacingLanguage) {
    const auto text = GetComponent<Text>();
    if (!text) return;
    text->SetFont(font);
    if (material) text->SetFontMaterial(material);
    // With the override off, the text keeps whatever spacing it already has.
    if (!isOverrideSpacing) return;
    text->SetLineSpacing(FontManager::GetFontLineSpace(spacingLanguage));
    text->SetCharacterSpacing(FontManager::GetFontCharacterSpace(spacingOffsetType, spacingLanguage));
}

void FontAssetSelector::Initialize() {
    auto& fonts = FontManager::Instance();
    // The lookups below read what `FontManager` holds and load nothing, so it must be filled
    // first.
    if (!fonts.IsInitialized()) fonts.Initialize();
    const auto language = ParameterManager::Instance().GetLanguage();
    if (fonts.HasTemporaryFont()) {
        Apply(fonts.TempFontAsset(), fonts.TempMaterial(), language);
    } else {
        Apply(fonts.GetFontAsset(GetFontType()), fonts.GetMaterial(GetFontType(), GetMaterialType()), language);
    }
}

}  // namespace Corvalen
