/*
 * Declares the language page, whose six buttons all lead to Choose and from there to a preview.
 * Two coroutines end that preview: PopUpCloseCoroutine restores the earlier language,
 * ToTitleSceneCoroutine goes on to the title.
 */
#pragma once

#include "game/core/parameters/option_types.h"
#include "game/frontend/options/option_window_base.h"

namespace Corvalen {

/// The six languages. A choice is previewed in a pop-up; confirming it saves at once and restarts the title.
class OptionLanguageSettings : public OptionWindowBase {
public:
    using LanguageType = OptionTypes::LanguageType;

    void Describe(Engine::Fields& fields) override;

    Engine::Routine StartEvent() override;
    int GetCurrentButtonIndex() const override;

    void PushJaJpButton() { Choose(LanguageType::JaJp); }
    void PushEnUsButton() { Choose(LanguageType::EnUs); }
    void PushZhHansButton() { Choose(LanguageType::ZhHans); }
    void PushZhHantButton() { Choose(LanguageType::ZhHant); }
    void PushKoKrButton() { Choose(LanguageType::KoKr); }
    void PushFrFrButton() { Choose(LanguageType::FrFr); }
    void PushReturnButton();

private:
    ButtonRef ButtonOf(LanguageType type) const;
    void SetButtonColor(LanguageType type);
    void Choose(LanguageType type);
    void ChangeLanguage();
    void PushPopUpButton();
    // Serves as the pop-up's second callback and also as the fallback when no pop-up could be
    // created.
    Engine::Routine PopUpCloseCoroutine();
    Engine::Routine ToTitleSceneCoroutine();

    // Follows the pick, and equals the language in the options while a preview is open.
    LanguageType language = LanguageType::JaJp;
    // The language stored when the page started, restored when the preview is declined.
    LanguageType beforeLanguage = LanguageType::JaJp;
    ButtonRef jaJpButton;
    ButtonRef enUsButton;
    ButtonRef zhHansButton;
    ButtonRef zhHantButton;
    ButtonRef koKrButton;
    ButtonRef frFrButton;
};

}  // namespace Corvalen
