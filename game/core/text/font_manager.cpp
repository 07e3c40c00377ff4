/*
 * Builds asset paths from a font type, a material type and a language, and loads or looks up what
 * lies there. `Initialize` fills two maps keyed by path for the current language, and the const
 * getters build the same path again to search them. The getters that take a language or a path go
 * to `ResourceManager` each time and leave the maps alone. Spacing comes from a fixed table, and
 * the temporary pair is kept apart from both maps.
 */
#include "game/core/text/font_manager.h"

#include <fmt/format.h>

#include <optional>

#include "engine/render/material.h"
#include "engine/ui/font_asset.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/resource_manager.h"

using namespace Engine;
using Common::ResourceManager;

namespace Corvalen::EngineLibrary {
namespace {

using LanguageType = FontManager::LanguageType;
using MaterialType = FontManager::MaterialType;

constexpr float TitleCharacterSpaceOffset = 5;

// `line` and `character` are passed on as they stand to the text's line and character spacing.
struct Spacing {
    float line = 0;
    float character = 0;
};

// Nothing means an unsupported language, which differs from a spacing of zero: a title offset is
// still added to zero, but not to nothing.
std::optional<Spacing> SpacingOf(LanguageType language) {
    switch (language) {
        case LanguageType::JaJp:
        case LanguageType::EnUs:
        case LanguageType::FrFr: return Spacing{.line = -20, .character = 5};
        case LanguageType::ZhHans:
        case LanguageType::ZhHant:
        case LanguageType::KoKr: return Spacing{};
        default: return std::nullopt;
    }
}

// `None` gives an empty name, so its path ends in a bare underscore, such as
// "Fonts/Default_JaJp_". `Initialize` holds no such path, so the held lookup returns null and the
// text is left with its font's own material.
std::optional<std::string_view> NameOf(MaterialType materialType) {
    switch (materialType) {
        case MaterialType::None: return "";
        case MaterialType::White: return "White";
        case MaterialType::WhiteOutlineWhite: return "WhiteOutlineWhite";
        case MaterialType::FrontDefault: return "Front";
    }
    return std::nullopt;
}

LanguageType CurrentLanguage() {
    return ParameterManager::Instance().GetLanguage();
}

// A missing path gives null and is not added to the map, as `operator[]` would do.
template <class T>
AssetRef<T> Held(const std::map<std::string, AssetRef<T>>& cache, const std::string& path) {
    const auto found = cache.find(path);
    return found == cache.end() ? nullptr : found->second;
}

}  // namespace

FontManager& FontManager::Instance() {
    return RunWide<FontManager>();
}

void FontManager::Initialize() {
    // The paths contain the language, so entries of an earlier language would never be found again
    // and have to be released first.
    ClearCache();
    const std::string fontPath = GetFontAssetPath(FontType::Default);
    currentFontAssetDictionary[fontPath] = GetFontAsset(fontPath);
    for (const auto materialType : {MaterialType::White, MaterialType::WhiteOutlineWhite, MaterialType::FrontDefault}) {
        const std::string path = GetMaterialPath(FontType::Default, materialType);
        currentMaterialDictionary[path] = GetMaterial(path);
    }
    isInitialized = true;
}

// The assets are unloaded while the maps still list them; clearing first would lose track of what
// to unload. The temporary pair is not touched.
void FontManager::ClearCache() {
    for (const auto& [path, font] : currentFontAssetDictionary) ResourceManager::Instance()->UnloadAsset(font);
    for (const auto& [path, material] : currentMaterialDictionary) ResourceManager::Instance()->UnloadAsset(material);
    currentFontAssetDictionary.clear();
    currentMaterialDictionary.clear();
}

std::string FontManager::GetFontAssetPath(FontType fontType) {
    return GetFontAssetPath(fontType, CurrentLanguage());
}

std::string FontManager::GetFontAssetPath(FontType fontType, LanguageType languageType) {
    // The empty path is never a key in the maps, so a held lookup for such a type gives null.
    if (fontType != FontType::Default) return {};
    return fmt::format("Fonts/Default_{}", ParameterManager::GetLanguageString(languageType));
}

std::string FontManager::GetMaterialPath(FontType fontType, MaterialType materialType) {
    return GetMaterialPath(fontType, materialType, CurrentLanguage());
}

std::string FontManager::GetMaterialPath(FontType fontType, MaterialType materialType, LanguageType languageType) {
    const auto name = NameOf(materialType);
    return name ? fmt::format("{}_{}", GetFontAssetPath(fontType, languageType), *name) : "";
}

// The path follows the language at the time of the call. After a language change this gives null
// until `Initialize` has run again.
AssetRef<FontAsset> FontManager::GetFontAsset(FontType fontType) const {
    return Held(currentFontAssetDictionary, GetFontAssetPath(fontType));
}

AssetRef<Material> FontManager::GetMaterial(FontType fontType, MaterialType materialType) const {
    return Held(currentMaterialDictionary, GetMaterialPath(fontType, materialType));
}

AssetRef<FontAsset> FontManager::GetFontAsset(FontType fontType, LanguageType languageType) {
    return GetFontAsset(GetFontAssetPath(fontType, languageType));
}

AssetRef<FontAsset> FontManager::GetFontAsset(std::string_view path) {
    return ResourceManager::Instance()->LoadResource<FontAsset>(path);
}

AssetRef<Material> FontManager::GetMaterial(FontType fontType, MaterialType materialType, LanguageType languageType) {
    return GetMaterial(GetMaterialPath(fontType, materialType, languageType));
}

AssetRef<Material> FontManager::GetMaterial(std::string_view path) {
    return ResourceManager::Instance()->LoadResource<Material>(path);
}

float FontManager::GetFontLineSpace() {
    return GetFontLineSpace(CurrentLanguage());
}

float FontManager::GetFontLineSpace(LanguageType languageType) {
    return SpacingOf(languageType).value_or(Spacing{}).line;
}

float FontManager::GetFontCharacterSpace(SpacingOffsetType offsetTemplate) {
    return GetFontCharacterSpace(offsetTemplate, CurrentLanguage());
}

// With the title offset, Japanese gives 5 + 5 = 10 and Korean 0 + 5 = 5, while an unsupported
// language gives 0.
float FontManager::GetFontCharacterSpace(SpacingOffsetType offsetTemplate, LanguageType languageType) {
    const auto spacing = SpacingOf(languageType);
    if (!spacing) return 0;
    return spacing->character + (offsetTemplate == SpacingOffsetType::Title ? TitleCharacterSpaceOffset : 0);
}

// The flag alone tells selectors to use this pair, even if the font is null. They read it when
// they initialize, so texts already awake need `FontAssetSelector::Initialize` to follow, both
// here and after the reset.
void FontManager::SetTemporyFont(AssetRef<FontAsset> font, AssetRef<Material> mat) {
    hasTemporaryFont = true;
    tempFontAsset = std::move(font);
    tempMaterial = std::move(mat);
}

void FontManager::ResetTemporyFont() {
    hasTemporaryFont = false;
    tempFontAsset = nullptr;
    tempMaterial = nullptr;
}

}  // namespace Corvalen::EngineLibrary
