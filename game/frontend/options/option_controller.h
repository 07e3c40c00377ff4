#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/frontend/options/option_settings_type.h"

namespace Engine {
class Animator;
}

namespace Common {
class UIButtonComponent;
}

namespace Corvalen {

class OptionWindowBase;
class TitleOption;
class TitleSceneController;

/// Loads the option pages once, shows one at a time and points the options window at its buttons. It saves when a page
/// that changed something returns to the top page.
class OptionController : public Engine::Component {
public:
    using OptionSettingsType = Corvalen::OptionSettingsType;
    using ButtonRef = Engine::Ref<Common::UIButtonComponent>;
    using PageRef = Engine::Ref<OptionWindowBase>;

    /// The gap in a row of `num` buttons.
    class OptionButtonCalcInfo {
    public:
        void Describe(Engine::Fields& fields);

        int Num() const { return num; }
        float Spacing() const { return spacing; }

    private:
        std::string tag;  ///< For authors only.
        int num = 0;
        float spacing = 0;
    };

    static constexpr char SettingPrefabPath[] = "Prefabs/Option/";

    void Describe(Engine::Fields& fields) override;

    /// A page that does not load is left out, and its button then does nothing.
    void LoadSettingsPrefab();
    void EnableSettingsPrefab(OptionSettingsType loadType, bool fromReturnButton);
    Engine::Routine EnableSettingsPrefabCoroutine(OptionSettingsType loadType, bool fromReturnButton);
    void LoadNextWindow(PageRef currentWindow, OptionSettingsType nextWindowType);
    Engine::Routine LoadNextWindowCoroutine(PageRef currentWindow, OptionSettingsType nextWindowType);
    void DisableTop();

    void AddButtonList(const PageRef& optionWindow);
    /// Centres the active buttons of the page's row.
    void OptionButtonSetting(const PageRef& optionWindow) const;
    static void ButtonListSettingsByPlatform(const PageRef& optionWindow);
    static void TopSettings(const std::vector<ButtonRef>& buttonList);
    static void PlayModeSettings(const std::vector<ButtonRef>&) {}

    /// The page shown last.
    OptionSettingsType SettingsType() const { return settingsType; }
    const PageRef& CurrentOptionWindow() const { return currentOptionWindow; }
    const PageRef& Top() const { return top; }
    /// The parent of the pages, their pop-ups and the cursor.
    const Engine::Ref<Engine::GameObject>& SafeArea() const { return safeArea; }
    /// The button on which each page opens.
    std::map<OptionSettingsType, int>& OptionButtonIndexTable() { return optionButtonIndexTable; }
    /// The window's own list, which holds the buttons of the page that shows.
    std::vector<ButtonRef>& ButtonList() const;

    // Set by the window. Without an animator the pages come and go at once.
    Engine::Ref<Engine::Animator> OptionAnimator;
    std::string OptionOpenAnimName;
    std::string OptionCloseAnimName;
    Engine::Ref<TitleSceneController> TitleController;

private:
    void SwitchPage(const PageRef& page, OptionSettingsType nextType);
    Engine::Routine PlayPageAnimation(std::string stateName);
    Engine::Routine Reveal(bool fromReturnButton);

    OptionSettingsType settingsType = OptionSettingsType::Top;
    std::map<OptionSettingsType, PageRef> optionWindowTable;
    Engine::Ref<Engine::GameObject> safeArea;
    Engine::Ref<TitleOption> titleOption;
    PageRef top;
    PageRef currentOptionWindow;
    ButtonRef returnButton;  ///< Of the top page.
    ButtonRef pcReturnButton;
    bool isShowReturnButton = true;
    std::vector<OptionButtonCalcInfo> optionButtonCalcInfoList;
    std::map<OptionSettingsType, int> optionButtonIndexTable{{OptionSettingsType::Top, 0},
                                                             {OptionSettingsType::Sound, 1},
                                                             {OptionSettingsType::PlayMode, 1},
                                                             {OptionSettingsType::ImageQuality, 1},
                                                             {OptionSettingsType::PCImageQuality, 1},
                                                             {OptionSettingsType::Language, 1},
                                                             {OptionSettingsType::Subtitles, 1}};
};

}  // namespace Corvalen
