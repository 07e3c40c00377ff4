/*
 * Works the option pages by touch and compares the places where a choice shows: the live options,
 * the save file, the mixer and the text on the top page. The usual path is to open a page from the
 * option window, press a choice and leave with the back key, which writes the save. TakeSave
 * deletes that file, so a later check sees only what was saved since. Further tests take prefabs
 * or the animator away and expect the menu to stay usable.
 */
#include "engine/ui/canvas_group.h"
#include "game/core/audio/audio_manager.h"
#include "game/frontend/options/option_language_settings.h"
#include "game/frontend/options/option_pc_image_quality_settings.h"
#include "game/frontend/options/option_play_mode_settings.h"
#include "game/frontend/options/option_sound_settings.h"
#include "game/frontend/options/title_option.h"
#include "game/menus/generic_pop_up.h"
#include "game/menus/language_change_pop_up.h"
#include "tests/game/frontend/title_test.h"

using namespace Engine;
using namespace Corvalen;
using EngineLibrary::AudioManager;
using Language = OptionTypes::LanguageType;
using Parameter::OptionParameter;

namespace {

class OptionPages : public TitleTest {
protected:
    // Press returns once some window takes input. That is the page, or the top page again when the
    // page could not be made.
    void OpenPage(const std::string& button) {
        OpenTitle(WindowType::Option);
        Press("Card/" + button);
    }
};

TEST_F(OptionPages, AChoiceIsSavedOnReturnAndShownOnTheTopPage) {
    struct Case {
        std::string page, choice, textID;
        std::function<void(OptionParameter&)> change;
    };
    const std::vector<Case> cases{
        {"PlayMode", "Viewer", "UI0_0532", [](auto& options) { options.SetPlayMode(PlayMode::VR); }},
        {"PlayMode", "Swipe", "UI0_0536", [](auto& options) { options.SetPlayMode(PlayMode::Swipe); }},
        {"ImageQuality", "Normal", "UI_Quality_Normal",
         [](auto& options) { options.SetImageQuality(OptionTypes::ImageQualityType::Normal); }},
        {"ImageQuality", "MaxHigh", "UI_Quality_MaxHigh",
         [](auto& options) { options.SetImageQuality(OptionTypes::ImageQualityType::MaxHigh); }},
        {"Subtitles", "BarrierFree", "UI_Subtitles_BarrierFree",
         [](auto& options) { options.SetIsBarrierFreeSubtitlesON(true); }},
        {"Subtitles", "Hidden", "UI0_0517",
         [](auto& options) {
             // This case follows BarrierFree, so the flag set there has to be cleared along with
             // the subtitles.
             options.SetSubtitles(OptionTypes::SubtitlesType::OFF);
             options.SetIsBarrierFreeSubtitlesON(false);
         }},
    };
    OpenTitle(WindowType::Option);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.choice);
        // Copied before the press: the live options must still equal it while the page is open,
        // and with the case's change applied it is what the save must hold. The cases share one
        // scene, so each starts from what the last one left.
        OptionParameter expected = Options();
        Press("Card/" + each.page);
        Press("Card/" + each.choice);
        EXPECT_EQ(Options(), expected);
        GoBack();
        each.change(expected);
        EXPECT_EQ(SavedOptions(), expected);
        EXPECT_EQ(TextAt(each.page + "/Look/Detail"), TextOf(each.textID));
        // Clears the first save, so that the second visit, which changes nothing, can be seen to
        // write none.
        TakeSave();

        Press("Card/" + each.page);
        EXPECT_EQ(Listening()->CurrentButton()->Name(), each.choice);
        GoBack();
        EXPECT_FALSE(TakeSave());
    }
    GoBack();
    EXPECT_EQ(Listening()->CurrentButton()->Name(), "OptionButton");
}

TEST_F(OptionPages, VolumesAreHeardAtOnceAndStoredAsLevels) {
    // A volume between two levels is shown as a level, 0.74 as 3, and leaving the page stores that
    // level's own value, 0.5.
    Options().SetSeVolume(0.74f);
    OpenPage("Sound");
    EXPECT_EQ(TextAt("Effects/Value"), "3");
    const auto musicLevel = [] {
        return AudioManager::Instance()->SourceManager()->GetMixerVolume(AudioManager::AudioType::Bgm);
    };
    const float full = musicLevel();
    Press("Music/More");
    Press("Music/Less");
    Press("Music/Less");
    // More adds nothing at full volume, so two steps down remain. They end at 0.5, and 20 *
    // log10(0.5) is about -6 dB.
    EXPECT_NEAR(musicLevel(), full - 6, 0.1f);
    // Five presses are enough to silence the voices in the next test, so the sixth checks that the
    // level stops at 0.
    for (int press = 0; press < 6; ++press) Press("Ambience/Less");
    EXPECT_FALSE(TakeSave());

    GoBack();
    EXPECT_EQ(SavedOptions().BgmVolume(), 0.5f);
    EXPECT_EQ(SavedOptions().SeVolume(), 0.5f);
    EXPECT_EQ(SavedOptions().AmbientVolume(), 0);
    EXPECT_EQ(SavedOptions().VoiceVolume(), 1);

    Press("Card/Sound");
    Press("Reset");
    GoBack();
    EXPECT_EQ(SavedOptions().AmbientVolume(), 1);
}

TEST_F(OptionPages, VoiceSamplesAlternateAndComeBackAfterSilence) {
    OpenPage("Sound");
    Press("Voices/Less");
    EXPECT_EQ(PlayingVoice(), "VO_2_Mireth_sys_VoiceSetting_01");
    Press("Voices/Less");
    EXPECT_EQ(PlayingVoice(), "VO_1_Paluma_sys_VoiceSetting_01");
    // With the two presses above these make five, which brings the level to 0, where no sample is
    // played.
    for (int press = 0; press < 3; ++press) Press("Voices/Less");
    EXPECT_EQ(PlayingVoice(), "");
    Press("Voices/More");
    EXPECT_NE(PlayingVoice(), "");
    // The mixer is checked too, because a clip could be playing on a channel that is still
    // silenced.
    EXPECT_GT(AudioManager::Instance()->SourceManager()->GetMixerVolume(AudioManager::AudioType::Voice), -20);
}

TEST_F(OptionPages, SilencingThePlayerExplainsItselfAndHoldsThePageMeanwhile) {
    OpenPage("Sound");
    Press("Toggle");
    EXPECT_EQ(TextAt("Card/Explanation"), TextOf("UI2_0113"));
    // Called on the page itself, since the explanation lies over its button. The page must not
    // close or save while that is open.
    FindObjectOfType<OptionSoundSettings>()->PushReturnButton();
    EXPECT_FALSE(TakeSave());

    // The first step back closes the explanation, the second leaves the page and saves.
    GoBack();
    GoBack();
    EXPECT_FALSE(SavedOptions().IsPlayerVoiceON());
    EXPECT_EQ(SavedOptions().PlayerVoiceVolume(), 0);
}

TEST_F(OptionPages, AnUnconfirmedLanguageIsNeverSaved) {
    OpenPage("Language");
    // This language is already in use, so choosing it asks nothing.
    Press("Card/EnUs");
    EXPECT_FALSE(Find("LanguageChangePopUp"));
    Press("Card/FrFr");
    // The choice is put into the live options before it is confirmed, which is why the question
    // already appears in French.
    EXPECT_EQ(TextAt("Card/OK"), "Oui");

    const auto page = FindObjectOfType<OptionLanguageSettings>();
    // Both calls reach the page under the open question and must leave the pending choice as it
    // is.
    page->PushKoKrButton();
    page->PushReturnButton();
    EXPECT_EQ(Options().Language(), Language::FrFr);
    // A touch outside the question dismisses it unconfirmed, and by the time the page is left the
    // old language is back.
    TouchBackground();
    AwaitWindow(WindowType::Option);
    GoBack();
    EXPECT_EQ(Options().Language(), Language::EnUs);
    EXPECT_FALSE(TakeSave());
}

TEST_F(OptionPages, AConfirmedLanguageIsSavedAtOnceAndRestartsTheTitle) {
    OpenPage("Language");
    Press("Card/KoKr");
    // Touch and not Press, which would wait for the next listening window: the save must be there
    // before the title restarts.
    Touch(Find("Card/OK"));
    EXPECT_EQ(SavedOptions().Language(), Language::KoKr);
    AwaitWindow(WindowType::Precautions);
    EXPECT_EQ(TextAt("Comfort/Heading"), "떠나기 전에");
}

TEST_F(OptionPages, TopPageStaysUsableWithoutAPageOrAnAnimator) {
    Assets::Remove("Prefabs/Option/SoundSettings");
    OpenPage("Sound");
    EXPECT_TRUE(Find("OptionTop"));

    // With no animator to play the change of page, the next page must still open and the canvas
    // group end fully visible.
    FindObjectOfType<TitleOption>()->SetBaseAnimator(nullptr);
    Press("Card/Subtitles");
    EXPECT_TRUE(Find("SubtitlesSettings"));
    EXPECT_EQ(Controller()->TitleCanvasGroup()->Alpha(), 1);
}

TEST_F(OptionPages, AQuestionThatCannotBeAskedTakesItsChangeBack) {
    // With both pop-ups gone no question can open. Language and play mode then fall back to what
    // they were, while the player's voice is still switched off, just without its explanation.
    Assets::Remove(GenericPopUp::GenericPopUpPrefabPath);
    Assets::Remove(LanguageChangePopUp::LanguageChangePopUpPrefabPath);
    OpenPage("Language");
    Press("Card/FrFr");
    EXPECT_EQ(Options().Language(), Language::EnUs);
    GoBack();

    Press("Card/Sound");
    Press("Toggle");
    GoBack();
    EXPECT_FALSE(SavedOptions().IsPlayerVoiceON());

    Press("Card/PlayMode");
    Press("Card/Viewer");
    FindObjectOfType<OptionPlayModeSettings>()->PlayModeChange();
    AwaitListening();
    EXPECT_EQ(Controller()->Mode(), TitleSceneController::CameraMode::Screen);
    GoBack();
    EXPECT_TRUE(Find("OptionTop"));
    EXPECT_EQ(Options().Language(), Language::EnUs);

    // Without the quit question, the back key leaves the menu as it was.
    GoBack();
    PressBack();
    StepSeconds(1);
    EXPECT_EQ(Listening()->CurrentButton()->Name(), "OptionButton");
}

TEST_F(OptionPages, ACameraChangeThatFailsRestoresThePlayMode) {
    OpenPage("PlayMode");
    Press("Card/Viewer");
    FindObjectOfType<OptionPlayModeSettings>()->PlayModeChange();
    AwaitListening();
    Touch(Find("Card/OK"));
    // Gives the confirmed change time to fail. The save must then hold Gyro again, not the VR that
    // Viewer had chosen.
    StepSeconds(4);
    EXPECT_EQ(Controller()->Mode(), TitleSceneController::CameraMode::Screen);
    EXPECT_EQ(SavedOptions().PlayMode(), PlayMode::Gyro);
    GoBack();
    EXPECT_TRUE(Find("OptionTop"));
}

TEST_F(OptionPages, DesktopQualityPageStepsWithinItsLimits) {
    const auto page = SpawnTemplate("Prefabs/Option/PCImageQualitySettings", SpawnTouchCanvas())
                          ->GetComponent<OptionPCImageQualitySettings>();
    // The page stands alone on a canvas here, without the option window that would load the next
    // page, so the handler does nothing.
    page->OnLoadNextWindow = [](OptionSettingsType) {};
    StartRoutine(page->StartEvent());
    Step(2);
    for (int press = 0; press < 5; ++press) Touch(Find("Scale/More"));
    for (int press = 0; press < 2; ++press) Touch(Find("Antialiasing/Less"));
    Touch(Find("Toggle"));
    EXPECT_EQ(TextAt("Scale/Value"), "2.0");
    EXPECT_EQ(TextAt("Antialiasing/Value"), "2x");

    Touch(Find("PCImageQualitySettings/Back"));
    // The page only reports that something changed; the values are read from the live options, not
    // from a save.
    EXPECT_TRUE(page->IsParameterChange());
    EXPECT_EQ(Options().VREyeTextureResolutionScale(), 2);
    EXPECT_EQ(Options().Antialiasing(), 2);
    EXPECT_FALSE(Options().UsePostprocess());
}

}  // namespace
