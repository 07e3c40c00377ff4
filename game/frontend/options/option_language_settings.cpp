/*
 * Switches the game's language by way of a preview pop-up. Choosing a new language writes it to
 * the options at once and opens the pop-up; declining puts the earlier language back, while
 * confirming saves, fades out and loads the title scene again. The pair language and
 * beforeLanguage carries this: the first follows the pick, the second keeps the value to go back
 * to. The closing steps are coroutines because they wait for animations and fades.
 */
#include "game/frontend/options/option_language_settings.h"

#include "engine/assets/fields.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/fade/ui_out_of_area.h"
#include "game/core/platform/platform_manager.h"
#include "game/core/save/save_manager.h"
#include "game/frontend/shortcuts.h"
#include "game/menus/language_change_pop_up.h"
#include "game/menus/list_select_window_manager.h"

namespace Corvalen {

using namespace Engine;
using namespace Common;
using namespace Frontend;

namespace {

// Shared by the music stop, the fade-out and the scene change, so that the three keep the same
// length.
constexpr float RestartFadeTime = 1;

}  // namespace

void OptionLanguageSettings::Describe(Fields& fields) {
    OptionWindowBase::Describe(fields);
    fields("jaJpButton", jaJpButton);
    fields("enUsButton", enUsButton);
    fields("zhHansButton", zhHansButton);
    fields("zhHantButton", zhHantButton);
    fields("koKrButton", koKrButton);
    fields("frFrButton", frFrButton);
    fields.Operation("PushJaJpButton", this, &OptionLanguageSettings::PushJaJpButton);
    fields.Operation("PushEnUsButton", this, &OptionLanguageSettings::PushEnUsButton);
    fields.Operation("PushZhHansButton", this, &OptionLanguageSettings::PushZhHansButton);
    fields.Operation("PushZhHantButton", this, &OptionLanguageSettings::PushZhHantButton);
    fields.Operation("PushKoKrButton", this, &OptionLanguageSettings::PushKoKrButton);
    fields.Operation("PushFrFrButton", this, &OptionLanguageSettings::PushFrFrButton);
    fields.Operation("PushReturnButton", this, &OptionLanguageSettings::PushReturnButton);
}

OptionWindowBase::ButtonRef OptionLanguageSettings::ButtonOf(LanguageType type) const {
    switch (type) {
        case LanguageType::JaJp: return jaJpButton;
        case LanguageType::EnUs: return enUsButton;
        case LanguageType::ZhHans: return zhHansButton;
        case LanguageType::ZhHant: return zhHantButton;
        case LanguageType::KoKr: return koKrButton;
        case LanguageType::FrFr: return frFrButton;
        // A language without a button on this page gives an empty reference.
        default: return {};
    }
}

int OptionLanguageSettings::GetCurrentButtonIndex() const {
    return IndexOf(ButtonOf(Options().Language()));
}

void OptionLanguageSettings::SetButtonColor(LanguageType type) {
    ShowChoice(ButtonOf(type), {jaJpButton, enUsButton, zhHansButton, zhHantButton, koKrButton, frFrButton});
}

Routine OptionLanguageSettings::StartEvent() {
    isParameterChange = false;
    // Both start at the stored language. From here on only language changes, so beforeLanguage
    // stays valid as the way back until the page starts again.
    language = beforeLanguage = Options().Language();
    SetButtonColor(language);
    co_await NextFrame();
}

void OptionLanguageSettings::Choose(LanguageType type) {
    if (!CanPush()) return;
    PlayDecisionSound();
    // Pressing the current language still makes the sound, but opens no pop-up and writes nothing.
    if (type == language) return;
    language = type;
    SetButtonColor(language);
    ChangeLanguage();
}

void OptionLanguageSettings::ChangeLanguage() {
    // The options hold the new language before the player has confirmed it, so every way out of
    // the preview must either save it or go through PopUpCloseCoroutine.
    Options().SetLanguage(language);
    const auto preview = LanguageChangePopUp::Create(
        PopupTargetTransform, GenericPopUp::OutAreaEventType::Cancel, [this] { PushPopUpButton(); },
        [this] { StartCoroutine(PopUpCloseCoroutine()); });
    // Stored before the check below because PopUpCloseCoroutine and ToTitleSceneCoroutine reach
    // the pop-up through the page's popup and not through this local.
    HoldPopup(preview);
    // Without the preview the language cannot be confirmed, so it is taken back.
    if (!preview) return void(StartCoroutine(PopUpCloseCoroutine()));
    preview->SetFontAsset(language);
    preview->SetTextID("UI0_0602", "UI0_0612", "UI0_0621", "UI0_0622");
    preview->SetButtonColorAnimEnable(true);
}

// Takes the previewed language back. The options are restored before the wait, so they do not keep
// the declined language while the pop-up is closing; the button colours follow once it is gone.
Routine OptionLanguageSettings::PopUpCloseCoroutine() {
    language = beforeLanguage;
    Options().SetLanguage(language);
    // There is no pop-up to wait for when ChangeLanguage came here because creating it failed.
    if (popup) co_await popup.As<LanguageChangePopUp>()->PopUpCloseAndUnload();
    SetButtonColor(language);
}

void OptionLanguageSettings::PushPopUpButton() {
    SetIsOptionButtonPushed(true);
    isParameterChange = true;
    // No setter is needed here, as ChangeLanguage has already put the language into the options.
    EngineLibrary::SaveManager::Instance()->Save();
    ListSelectWindowManager::Instance()->AllDontInput();
    StartCoroutine(ToTitleSceneCoroutine());
}

// The order matters: the fade-out is awaited first, then the pop-up gives up its font and closes,
// then the fonts are set up again, and the scene changes last.
Routine OptionLanguageSettings::ToTitleSceneCoroutine() {
    // Used without a check, since this coroutine starts only from the pop-up's own confirm
    // callback.
    popup->SetInputBlockObjectEnable(true);
    AudioManager::Instance()->StopBGM(RestartFadeTime);
    co_await FadeManager::Instance()->FadeOut(RestartFadeTime, BaseProjectDefine::WhiteColor);
    // Waits for the fade to finish, so the text loses its font only after the screen has been
    // covered.
    popup.As<LanguageChangePopUp>()->UnloadFontAsset();
    co_await popup->PlayCloseAnimationCoroutine();

    EngineLibrary::FontManager::Instance().Initialize();
    if (const auto outOfArea = FadeManager::Instance()->GetUIOutOfArea()) outOfArea->ResetPreLaugnage();
    // Gives back the input that PushPopUpButton took away with AllDontInput.
    ListSelectWindowManager::Instance()->SetCanInput(true);

    // Read once and used twice, so the start window recorded for the title and the fade chosen
    // below cannot disagree.
    const TitleWindowType startType = EngineLibrary::Platform::PlatformManager::Instance()->GetStartTitleType();
    RunValues().SetStartTitleType(startType);
    RunValues().SetIsPlayTitleLogoAnim(true);
    // Every other start window fades itself in.
    using enum GameSceneManager::SceneFadeInType;
    // Only the Top window asks the scene change for a white fade-in, matching the white fade-out
    // above; the others pass None.
    GameSceneManager::Instance()->ChangeScene(GameSceneType::TITLE, startType == TitleWindowType::Top ? White : None,
                                              RestartFadeTime);
}

void OptionLanguageSettings::PushReturnButton() {
    // After a declined preview the two languages are equal again, so returning reports no change.
    if (CanPush()) ReturnToTop(language != beforeLanguage);
}

}  // namespace Corvalen
