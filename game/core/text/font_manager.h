#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "game/core/parameters/option_types.h"

namespace Engine {
class FontAsset;
class Material;
}  // namespace Engine

namespace Corvalen::EngineLibrary {

/// Holds the font and font materials of the current language, and knows each language's spacing.
class FontManager {
public:
    using LanguageType = OptionTypes::LanguageType;
    /// `ChatMessage` has no font.
    enum class FontType { Default = 0, ChatMessage = 1 };
    enum class MaterialType { None = 0, White = 1, WhiteOutlineWhite = 2, FrontDefault = 10 };
    enum class SpacingOffsetType { None = 0, Title = 1 };

    static FontManager& Instance();

    /// Loads the current language's fonts in place of those held.
    void Initialize();
    bool IsInitialized() const { return isInitialized; }
    void ClearCache();

    /// Such as "Fonts/Default_JaJp"; empty for a type without a font.
    static std::string GetFontAssetPath(FontType fontType);
    static std::string GetFontAssetPath(FontType fontType, LanguageType languageType);
    /// Such as "Fonts/Default_JaJp_White".
    static std::string GetMaterialPath(FontType fontType, MaterialType materialType);
    static std::string GetMaterialPath(FontType fontType, MaterialType materialType, LanguageType languageType);

    /// From what is held; nothing when it is not among that.
    Engine::AssetRef<Engine::FontAsset> GetFontAsset(FontType fontType) const;
    Engine::AssetRef<Engine::Material> GetMaterial(FontType fontType, MaterialType materialType) const;

    /// These load inside the call and hold nothing.
    static Engine::AssetRef<Engine::FontAsset> GetFontAsset(FontType fontType, LanguageType languageType);
    static Engine::AssetRef<Engine::FontAsset> GetFontAsset(std::string_view path);
    static Engine::AssetRef<Engine::Material> GetMaterial(FontType fontType, MaterialType materialType,
                                                          LanguageType languageType);
    static Engine::AssetRef<Engine::Material> GetMaterial(std::string_view path);

    /// In hundredths of the font size; 0 for anything but the six languages.
    static float GetFontLineSpace();
    static float GetFontLineSpace(LanguageType languageType);
    static float GetFontCharacterSpace(SpacingOffsetType offsetTemplate);
    static float GetFontCharacterSpace(SpacingOffsetType offsetTemplate, LanguageType languageType);

    /// While another language is being previewed, font selectors take this pair instead.
    void SetTemporyFont(Engine::AssetRef<Engine::FontAsset> font, Engine::AssetRef<Engine::Material> mat);
    void ResetTemporyFont();
    bool HasTemporaryFont() const { return hasTemporaryFont; }
    const Engine::AssetRef<Engine::FontAsset>& TempFontAsset() const { return tempFontAsset; }
    const Engine::AssetRef<Engine::Material>& TempMaterial() const { return tempMaterial; }

private:
    std::map<std::string, Engine::AssetRef<Engine::FontAsset>> currentFontAssetDictionary;
    std::map<std::string, Engine::AssetRef<Engine::Material>> currentMaterialDictionary;
    bool isInitialized = false;
    bool hasTemporaryFont = false;
    Engine::AssetRef<Engine::FontAsset> tempFontAsset;
    Engine::AssetRef<Engine::Material> tempMaterial;
};

}  // namespace Corvalen::EngineLibrary
