/*
 * Previews a language: loads its fonts and materials on demand into two tables keyed by path,
 * gives them to the text objects, and sets a temporary default font and the out-of-area notice.
 * `PopUpCloseAndUnload` ends that path: it plays the closing, puts the font manager and the notice
 * back to the language set at that time, and destroys the window.
 */
#include "game/menus/language_change_pop_up.h"

#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/font_asset.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/resource_manager.h"
#include "game/core/text/font_asset_selector.h"
#include "game/core/text/text_manager.h"
#include "game/playing/player/play_area_controller.h"

using namespace Engine;
using namespace Common;
using Corvalen::EngineLibrary::FontManager;

namespace Corvalen {
namespace {

using LanguageType = OptionTypes::LanguageType;

/// The table's entry, loaded into it if need be. What cannot be loaded is not entered.
template <class T>
AssetRef<T> Take(std::map<std::string, AssetRef<T>>& table, const std::string& path,
                 AssetRef<T> (*load)(std::string_view)) {
    if (const auto found = table.find(path); found != table.end()) return found->second;
    AssetRef<T> asset = load(path);
    if (asset) table.emplace(path, asset);
    return asset;
}

}  // namespace

Ref<LanguageChangePopUp> LanguageChangePopUp::Create(const Ref<Transform>& parentTransform,
                                                     OutAreaEventType outAreaType, Action okButtonEvent,
                                                     Action cancelButtonEvent) {
    // The base's `Create` would instantiate its own template, so loading and set-up are done here
    // again.
    const auto source = ResourceManager::Instance()->LoadResource<Template>(LanguageChangePopUpPrefabPath);
    const auto object = Instantiate(source, parentTransform);
    const auto popUp = object ? object->GetComponent<LanguageChangePopUp>() : nullptr;
    if (!popUp) return {};
    popUp->Initialize(outAreaType, std::move(okButtonEvent), std::move(cancelButtonEvent));
    if (const auto camera = Camera::Main()) {
        popUp->playAreaController = camera->GetComponent<Player::PlayAreaController>();
    }
    return popUp;
}

void LanguageChangePopUp::Describe(Fields& fields) {
    GenericPopUp::Describe(fields);
    fields("fontAssetChangerList", fontAssetChangerList);
}

// Entries from languages shown earlier stay in the tables, so switching back loads nothing anew,
// and changers with equal paths share an asset.
void LanguageChangePopUp::SetFontAsset(LanguageType languageType) {
    const auto materialOf = [&](FontManager::FontType fontType, FontManager::MaterialType materialType) {
        const std::string path = FontManager::GetMaterialPath(fontType, materialType, languageType);
        return Take(fontMaterialTable, path, FontManager::GetMaterial);
    };
    for (const auto& changer : fontAssetChangerList) {
        const std::string path = FontManager::GetFontAssetPath(changer->GetFontType(), languageType);
        changer->SetFont(Take(fontAssetTable, path, FontManager::GetFontAsset),
                         materialOf(changer->GetFontType(), changer->GetMaterialType()), languageType);
    }

    constexpr auto Default = FontManager::FontType::Default;
    // Looks the font up without loading it: the temporary font changes only if the `Default` font
    // is already in the table, otherwise the previous one stays.
    if (const auto font = fontAssetTable.find(FontManager::GetFontAssetPath(Default, languageType));
        font != fontAssetTable.end()) {
        FontManager::Instance().SetTemporyFont(font->second,
                                               materialOf(Default, FontManager::MaterialType::FrontDefault));
    }
    SetOutOfAreaText(languageType);
}

void LanguageChangePopUp::UnloadFontAsset() {
    const LanguageType language = ParameterManager::Instance().GetLanguage();
    // The font manager has to let go of the temporary font before the assets are unloaded below.
    FontManager::Instance().ResetTemporyFont();
    SetOutOfAreaText(language);

    // In this case all the loaded fonts and materials are spared, not just the one tested; the
    // tables are emptied either way.
    const bool keepsFonts = language == LanguageType::KoKr && fontAssetTable.contains("Fonts/Default_EnUs");
    if (!keepsFonts) {
        for (const auto& [path, font] : fontAssetTable) ResourceManager::Instance()->UnloadAsset(font);
        for (const auto& [path, material] : fontMaterialTable) ResourceManager::Instance()->UnloadAsset(material);
    }
    fontAssetTable.clear();
    fontMaterialTable.clear();
    // With no changers left, a later `SetFontAsset` reaches no text of this pop-up.
    fontAssetChangerList.clear();
}

void LanguageChangePopUp::SetOutOfAreaText(LanguageType languageType) {
    if (!playAreaController) return;
    playAreaController->SetOutOfRangeString(TextManager::Instance().GetText("UI0_0101", languageType));
}

Routine LanguageChangePopUp::PopUpCloseAndUnload() {
    co_await AnimateClosing();
    // Comes after the animation, during which the text still needs these fonts. Closing through
    // the base's `PlayCloseAnimation` would destroy the window without this step.
    UnloadFontAsset();
    Engine::Destroy(GetGameObject());
}

}  // namespace Corvalen
