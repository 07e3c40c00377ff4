#pragma once

#include "engine/scene/component.h"
#include "game/core/text/font_manager.h"

namespace Corvalen {

/// Chooses the font of the text on its object by type, not by asset, because each language has its own.
class FontAssetComponent : public Engine::Component {
public:
    using FontManager = EngineLibrary::FontManager;

    void Describe(Engine::Fields& fields) override;

    FontManager::FontType GetFontType() const { return fontType; }
    FontManager::MaterialType GetMaterialType() const { return materialType; }

protected:
    /// Without a font the text keeps its own; without a material, the font's own is used.
    void Apply(const Engine::AssetRef<Engine::FontAsset>& font, const Engine::AssetRef<Engine::Material>& material,
               FontManager::LanguageType spacingLanguage);

private:
    FontManager::FontType fontType = FontManager::FontType::Default;
    FontManager::MaterialType materialType = FontManager::MaterialType::None;
    bool isOverrideSpacing = true;
    FontManager::SpacingOffsetType spacingOffsetType = FontManager::SpacingOffsetType::None;
};

/// Takes the current language's font when it wakes.
class FontAssetSelector : public FontAssetComponent {
public:
    /// Takes it again.
    void Initialize();

private:
    void Awake() override { Initialize(); }
};

/// Takes whichever font it is given, to show a language other than the current one.
class FontAssetChanger : public FontAssetComponent {
public:
    void SetFont(const Engine::AssetRef<Engine::FontAsset>& fontAsset,
                 const Engine::AssetRef<Engine::Material>& material, FontManager::LanguageType languageType) {
        Apply(fontAsset, material, languageType);
    }
};

}  // namespace Corvalen
