/*
 * Declares the options' first page, which edits no value itself. Its push handlers differ only in
 * the OptionSettingsType they pass to OpenPage, and SetFromParameter renews the icons and the
 * language objects from the stored options.
 */
#pragma once

#include "game/core/parameters/option_types.h"
#include "game/frontend/options/option_window_base.h"

namespace Corvalen {

class OptionTopIcon;

/// The first page of the options: a button for each of the others, showing its value.
class OptionTop : public OptionWindowBase {
public:
    /// An object that shows only in one language.
    class LanguageObject {
    public:
        void Describe(Engine::Fields& fields);

        OptionTypes::LanguageType LanguageType() const { return languageType; }
        const Engine::Ref<Engine::GameObject>& GetObject() const { return object; }

    private:
        // SetFromParameter compares this with the stored language and shows the object only if
        // they are equal.
        OptionTypes::LanguageType languageType = OptionTypes::LanguageType::None;
        Engine::Ref<Engine::GameObject> object;
    };

    void Describe(Engine::Fields& fields) override;

    Engine::Routine StartEvent() override;
    // This page has no stored value of its own to point at, so the index is fixed at 0.
    int GetCurrentButtonIndex() const override { return 0; }
    void SetFromParameter();

    void PushSoundSettingsButton() { OpenPage(OptionSettingsType::Sound); }
    void PushPlayModeSettingsButton() { OpenPage(OptionSettingsType::PlayMode); }
    void PushImageQualitySettingsButton() { OpenPage(OptionSettingsType::ImageQuality); }
    void PushLanguageSettingsButton() { OpenPage(OptionSettingsType::Language); }
    void PushSubtitlesSettingsButton() { OpenPage(OptionSettingsType::Subtitles); }

private:
    void OpenPage(OptionSettingsType type);

    std::vector<Engine::Ref<OptionTopIcon>> topIconList;
    std::vector<LanguageObject> languageObjectList;
};

}  // namespace Corvalen
