#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/text/font_manager.h"
#include "game/menus/generic_pop_up.h"

namespace Corvalen {

class FontAssetChanger;
namespace Player {
class PlayAreaController;
}

/// The pop-up that confirms a language, shown in that language's font.
class LanguageChangePopUp : public GenericPopUp {
public:
    static constexpr char LanguageChangePopUpPrefabPath[] = "Prefabs/UI/LanguageChangePopUp";

    /// Nothing when the template is missing.
    static Engine::Ref<LanguageChangePopUp> Create(const Engine::Ref<Engine::Transform>& parentTransform,
                                                   OutAreaEventType outAreaType, Action okButtonEvent,
                                                   Action cancelButtonEvent = {});

    void Describe(Engine::Fields& fields) override;

    /// Previews the language: in this pop-up's fonts, the font manager's temporary font and the out-of-area notice.
    void SetFontAsset(OptionTypes::LanguageType languageType);
    /// Ends the preview.
    void UnloadFontAsset();
    /// Closes, ends the preview and destroys the pop-up.
    Engine::Routine PopUpCloseAndUnload();

private:
    void SetOutOfAreaText(OptionTypes::LanguageType languageType);

    std::map<std::string, Engine::AssetRef<Engine::FontAsset>> fontAssetTable;
    std::map<std::string, Engine::AssetRef<Engine::Material>> fontMaterialTable;
    std::vector<Engine::Ref<FontAssetChanger>> fontAssetChangerList;
    Engine::Ref<Player::PlayAreaController> playAreaController;
};

}  // namespace Corvalen
