/*
 * Picks pictures and visibility by the current language. The image selector and the atlas loader
 * build their paths through the same helper, so equal folder and atlas names lead to the same
 * atlas. Each choice is made in `Awake`, so a later language change does not alter objects that
 * are already awake.
 */
#include "game/core/text/language_selectors.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/project_define.h"
#include "game/core/resource_manager.h"

using namespace Engine;
using Common::ResourceManager;

namespace Corvalen {
namespace {

std::string InLanguage(std::string_view name) {
    return fmt::format("{}_{}", name, ParameterManager::Instance().GetLanguageString());
}

// Adds the language to the file name but not to the folder; a caller that needs a language folder
// puts it into `folder`.
template <class T>
AssetRef<T> LoadInLanguage(std::string_view folder, std::string_view name) {
    return ResourceManager::Instance()->LoadResource<T>(
        fmt::format("{}{}/{}", BaseProjectDefine::TexturesDir, folder, InLanguage(name)));
}

}  // namespace

void UILanguageImageSelector::Describe(Fields& fields) {
    fields("dirPath", dirPath);
    fields("isSpriteAtlas", isSpriteAtlas);
    fields("spriteAtlasName", spriteAtlasName);
    fields("keyName", keyName);
}

void UILanguageImageSelector::Awake() {
    const auto image = GetComponent<Image>();
    const auto renderer = GetComponent<SpriteRenderer>();
    if (!image && !renderer) return;

    AssetRef<Sprite> sprite;
    if (!isSpriteAtlas) {
        const auto language = ParameterManager::Instance().GetLanguageString();
        // In Japanese, "Menu" and "Start" lead to "Textures/Menu/JaJp/Start_JaJp".
        sprite = LoadInLanguage<Sprite>(fmt::format("{}/{}", dirPath, language), keyName);
    } else if (const auto atlas = LoadInLanguage<SpriteAtlas>(dirPath, spriteAtlasName)) {
        // The sprite's name inside the atlas carries the language too. If the atlas did not load,
        // the sprite stays null and is still handed on below.
        sprite = atlas->GetSprite(InLanguage(keyName));
    }

    // An image goes before a sprite renderer when the object has both.
    if (image) {
        image->SetSprite(sprite);
    } else {
        renderer->SetSprite(sprite);
    }
}

void UIActiveOnlyLanguage::Describe(Fields& fields) {
    fields("activeLanguageList", activeLanguageList);
}

void UIActiveOnlyLanguage::Awake() {
    // An empty list hides the object in every language.
    GetGameObject()->SetActive(std::ranges::count(activeLanguageList, ParameterManager::Instance().GetLanguage()) > 0);
}

void CookingSpriteAtlasLoader::Describe(Fields& fields) {
    fields("dirPath", dirPath);
    fields("spriteAtlasName", spriteAtlasName);
}

void CookingSpriteAtlasLoader::Awake() {
    // The result is dropped, so this component itself does not keep the atlas.
    LoadInLanguage<SpriteAtlas>(dirPath, spriteAtlasName);
}

}  // namespace Corvalen
