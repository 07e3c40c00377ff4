/*
 * Plays through the title's windows as a user would, from the precautions and birthday greetings
 * over the top window and menu to the credits, the scene choice and the start of play. Most steps
 * go through touches and the back key, and the results are read from the window type, the music,
 * the save and the scene numbers. Restart gives a fresh game where rounds must not affect each
 * other. The background selector is tested apart, on a small template of its own.
 */
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "game/core/game_define.h"
#include "game/core/pause_manager.h"
#include "game/frontend/birthday/birthday_event_window.h"
#include "game/frontend/credits/title_credit.h"
#include "game/frontend/title_background_selector.h"
#include "game/frontend/windows/title_menu.h"
#include "game/menus/generic_pop_up.h"
#include "game/playing/phone/phone_message.h"
#include "game/playing/phone/phone_message_manager.h"
#include "tests/game/frontend/title_test.h"

using namespace Engine;
using namespace Common;
using namespace Corvalen;

namespace {

using Title = TitleTest;
using Birthday = TitleTest;
using Credits = TitleTest;

TEST_F(Title, PrecautionsTurnByTimeOrTouchAndStandStillBehindTheQuitPopUp) {
    OpenTitle(WindowType::Precautions);
    GoBack();
    // These 20 seconds pass behind the quit pop-up and must not count. After Cancel, 12.5 seconds
    // are enough to turn the page, so a clock that had kept running would have turned it here.
    StepSeconds(20);
    EXPECT_TRUE(Find("Precautions/Comfort"));
    Press("Card/Cancel");
    EXPECT_TRUE(Find("Precautions/Comfort"));

    StepSeconds(12.5f);
    EXPECT_FALSE(Find("Precautions/Comfort"));
    EXPECT_TRUE(Find("Precautions/Gaze"));
    // From here touches turn the pages, from Gaze to Controls and then on to the top window.
    TouchBackground();
    EXPECT_TRUE(Find("Precautions/Controls"));
    TouchBackground();
    AwaitWindow(WindowType::Top);
    EXPECT_EQ(PlayingMusic(), "bgm_title");
    EXPECT_EQ(Controller()->TitleCanvasGroup()->Alpha(), 1);
}

TEST_F(Title, BackKeyQuitsOnlyOnceConfirmed) {
    for (const WindowType window : {WindowType::Precautions, WindowType::Top, WindowType::Menu}) {
        // The quit request and the open pop-up of one round must not reach the next, which begins
        // by expecting neither.
        Restart();
        OpenTitle(window);
        // The first step back opens the question and the second closes it again, leaving the
        // window as it was. The third, below, opens it for the OK.
        GoBack();
        GoBack();
        EXPECT_EQ(Listening().As<TitleWindowBase>()->WindowType(), window);
        GoBack();
        EXPECT_FALSE(Application::IsQuitRequested());
        Touch(Find("Card/OK"));
        EXPECT_TRUE(Application::IsQuitRequested());
    }
}

TEST_F(Title, TouchDuringTheCallOnlyShowsThePromptAndAClearChangesTheSpeaker) {
    for (const bool isClear : {false, true}) {
        Restart();
        RunValues().SetUserActionValue("IsGameClear", isClear);
        EnterTitleScene(WindowType::Top);
        Await("the call", [] { return !PlayingVoice().empty(); });
        EXPECT_EQ(PlayingVoice(), isClear ? "VO_0_Tesmon_sys_Title" : "VO_0_Mireth_sys_Title");
        EXPECT_FALSE(Find("SafeArea/Prompt"));

        // The first touch brings up the prompt but does not cut the call short, which goes on to
        // its second line. Only the next touch leads to the menu.
        TouchBackground();
        EXPECT_TRUE(Find("SafeArea/Prompt"));
        Await("the second line",
              [&] { return PlayingVoice() == (isClear ? "VO_2_Tesmon_sys_SubTitle" : "VO_2_Mireth_sys_SubTitle"); });
        EXPECT_EQ(Controller()->CurrentWindowType(), WindowType::Top);
        TouchBackground();
        AwaitWindow(WindowType::Menu);
    }
}

TEST_F(Title, PlayModeSwitchIsSavedOnLeavingTheMenuAndOnlyWhenItDiffers) {
    OpenTitle(WindowType::Menu);
    // Three presses go once round the modes and end at the first, so leaving for the credits finds
    // no difference to save.
    for (int press = 0; press < 3; ++press) Press("PlayModeButton");
    Press("CreditButton");
    EXPECT_FALSE(TakeSave());

    GoBack();
    Press("PlayModeButton");
    EXPECT_EQ(TextAt("PlayModeButton"), TextOf("UI0_0536"));
    // The button already shows the new mode, but the options keep the old one until the menu is
    // left.
    EXPECT_EQ(Options().PlayMode(), PlayMode::Gyro);
    // Touch and not Press: the save is due with the touch itself, not once a window listens again.
    Touch(Find("StartButton"));
    EXPECT_EQ(SavedOptions().PlayMode(), PlayMode::Swipe);
}

TEST_F(Title, EveryWayIntoPlaySetsItsSceneNumbers) {
    // One way into play, with the StartSceneNo and CurrentSceneNo it must leave behind.
    struct Way {
        PlayMode mode;
        std::string postcard;  ///< Empty for Start.
        int start, current;
    };
    // Start gives 100 and the postcards give 210, 310, 410 and 500. In these rows the current
    // number equals the start number for Swipe and NotVR, except for Morning, and is 1 in the
    // others.
    for (const Way& way : std::vector<Way>{{PlayMode::VR, "", 100, 1},
                                           {PlayMode::Gyro, "", 100, 1},
                                           {PlayMode::Swipe, "", 100, 100},
                                           {PlayMode::NotVR, "", 100, 100},
                                           {PlayMode::VR, "Noon", 210, 1},
                                           {PlayMode::Gyro, "Evening", 310, 1},
                                           {PlayMode::Swipe, "Night", 410, 410},
                                           {PlayMode::NotVR, "Morning", 500, 1}}) {
        SCOPED_TRACE(std::string(EnumName(way.mode)) + " " + way.postcard);
        Restart();
        // Start must lead on, and stop the music, even without its chat.
        Assets::Remove(ProjectDefine::OpningPhoneMessageDataPath);
        Options().SetPlayMode(way.mode);
        // The times of day are all opened, since a postcard that is still locked does not react
        // and the round would wait in vain.
        Options().SetIsNoonPlay(true);
        Options().SetIsEveningPlay(true);
        Options().SetIsNightPlay(true);
        Options().SetIsMorningPlay(true);
        OpenTitle(WindowType::Top);
        // OpenTitle has waited until the top window takes input, so one touch is enough to reach
        // the menu.
        TouchBackground();
        AwaitWindow(WindowType::Menu);

        if (!way.postcard.empty()) Press("SceneSelectButton");
        Touch(Find(way.postcard.empty() ? "StartButton" : "Card/" + way.postcard));
        // Only VR puts the guidance window in between, and a touch moves it on.
        if (way.mode == PlayMode::VR) {
            AwaitWindow(WindowType::VRGuidance);
            EXPECT_FALSE(Find("Menu"));
            TouchBackground();
        }
        AwaitPlayRequest();
        EXPECT_EQ(PlayingMusic(), "");
        EXPECT_EQ(RunValues().StartSceneNo(), way.start);
        EXPECT_EQ(RunValues().CurrentSceneNo(), way.current);
    }
}

TEST_F(Title, TimesOfDayNotYetReachedDoNotReact) {
    Options().SetIsEveningPlay(true);
    OpenTitle(WindowType::Menu);
    Press("SceneSelectButton");
    // Evening could be chosen, yet the cursor starts on Back.
    EXPECT_EQ(Listening()->CurrentButton()->Name(), "Back");
    // Press returns because the window is still listening: a locked card neither closes it nor
    // sets a scene number.
    for (const char* locked : {"Card/Noon", "Card/Night", "Card/Morning"}) Press(locked);
    EXPECT_EQ(RunValues().StartSceneNo(), 0);

    GoBack();
    EXPECT_EQ(Controller()->CurrentWindowType(), WindowType::Menu);
    EXPECT_EQ(Controller()->TitleCanvasGroup()->Alpha(), 1);
}

TEST_F(Title, OpeningChatTakesTouchesOverTheMenuAndCanBePaused) {
    OpenTitle(WindowType::Menu);
    // Taken while the menu is still uncovered, so that the same spot can be pressed once the chat
    // lies over it.
    const Vector2 overOptions = ScreenPositionOf(Find("OptionButton"));
    Touch(Find("StartButton"));
    StepSeconds(5);

    host.MoveMouse(overOptions);
    host.SetMouseButton(MouseButton::Left, true);
    Step();
    // Asked while the mouse button is still down. After the release the menu must not have opened
    // the options beneath.
    EXPECT_TRUE(FindObjectOfType<PhoneMessageManager>()->PauseButtonCheck());
    host.SetMouseButton(MouseButton::Left, false);
    StepSeconds(0.5f);
    EXPECT_EQ(Controller()->CurrentWindowType(), WindowType::Menu);

    const auto pause = EngineLibrary::PauseManager::Instance();
    GoBack();
    EXPECT_EQ(pause->PauseMenuWindowTransform()->Parent()->GetGameObject()->Name(), "FrontCanvas");
    // The mode changes while the game is paused, and the text for it is looked for once the pause
    // has ended.
    RunValues().SetCurrentGameMode(Parameter::GameSceneParameter::GameMode::View);
    PressBack();
    Await("the pause's end", [&] { return !pause->IsPause(); });
    EXPECT_EQ(TextAt("UIGameModeInformation"), TextOf("UI0_1406"));
    // The chat must still run on to play after having been paused.
    AwaitPlayRequest();
}

TEST_F(Birthday, GreetingFollowsTheCalendar) {
    using enum BirthdayEventWindow::BirthdayType;
    // The keys are month times 100 plus day: 829 / 100 is 8 and 829 % 100 is 29, the 29th of
    // August. The days lie on both sides of each change, so 902 is the last shared day and 903
    // belongs to Dhessa alone.
    const std::map<int, BirthdayEventWindow::BirthdayType> days{
        {301, None},  {302, PalumaAndHanvi}, {306, PalumaAndHanvi}, {307, None},   {828, None},
        {829, Tamsa}, {830, TamsaAndDhessa}, {902, TamsaAndDhessa}, {903, Dhessa}, {904, None},
        {928, None},  {929, Mireth},         {1003, Mireth},        {1004, None}};
    for (const auto& [day, type] : days) {
        host.localTime = {2026, day / 100, day % 100};
        // Set again for each day, because the lookup clears it on a day without a birthday.
        RunValues().SetIsPlayBirthdayEvent(true);
        EXPECT_EQ(BirthdayEventWindow::GetBirthdayType(), type) << day;
        EXPECT_EQ(RunValues().IsPlayBirthdayEvent(), type != None) << day;
    }
}

TEST_F(Birthday, SharedDayGreetsBothInTurnAndOnlyOnceInARun) {
    // This day falls in the span from 830 to 902 that two characters share, so two greetings are
    // due.
    host.localTime = {2026, 8, 31};
    OpenTitle(WindowType::Precautions);
    // One touch for each of the three precaution pages.
    for (int page = 0; page < 3; ++page) TouchBackground();

    std::vector<AssetRef<Sprite>> portraits;
    for (const char* textID : {"UI0_1303", "UI0_1304"}) {
        AwaitWindow(WindowType::BirthdayEvent);
        EXPECT_EQ(PlayingMusic(), "bgm_0_0001");
        EXPECT_EQ(TextAt("Greeting"), TextOf(textID));
        // Kept in the list so that the two portraits can be compared after their windows have
        // closed.
        portraits.push_back(Find("Portraits/First")->GetComponent<Image>()->GetSprite());
        Touch(Find("Celebrate"));
    }
    EXPECT_TRUE(portraits[0] && portraits[1] && portraits[0] != portraits[1]);
    AwaitWindow(WindowType::Top);
    EXPECT_EQ(PlayingMusic(), "bgm_title");

    // Enters the title again on the same day without Restart, so the greeting must not come back.
    OpenTitle(WindowType::Top);
    EXPECT_FALSE(FindObjectOfType<BirthdayEventWindow>(true));
}

TEST_F(Credits, ScrollStepsAddUpAndEachOpeningStartsAtTheTop) {
    OpenTitle(WindowType::Menu);
    const auto credits = FindObjectOfType<TitleCredit>();
    const auto list = credits->GetComponentInChildren<ScrollRect>();
    // The credits are already in the scene with the menu and are enabled only when opened.
    EXPECT_FALSE(credits->Enabled());

    Press("CreditButton");
    credits->ScrollUp();
    // ScrollUp has no effect at the top. The second ScrollRight comes three frames after the first
    // and must add to it, not replace it: together they take the position from 1 to 0.8.
    credits->ScrollRight();
    Step(3);
    credits->ScrollRight();
    StepSeconds(0.25f);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 0.8f, 1e-3f);
    Press("Policy");
    EXPECT_THAT(host.openedURLs, testing::ElementsAre(std::string(BaseProjectDefine::PrivacyPolicyURL)));

    // Remembered to show that a second opening does not fill the list again.
    const int lines = list->Content()->GetTransform()->ChildCount();
    GoBack();
    // Find returns active objects only, so the closed credits are still active and have merely
    // been moved off the screen.
    EXPECT_FALSE(Screen::SafeArea().Contains(ScreenPositionOf(Find("Policy"))));
    Press("CreditButton");
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 1e-4f);
    EXPECT_EQ(list->Content()->GetTransform()->ChildCount(), lines);
}

TEST_F(Credits, AreEnglishInEveryLanguageButJapanese) {
    using enum OptionTypes::LanguageType;
    // Korean stands for the languages without credits of their own and gets the English heading.
    for (const auto& [language, heading] : {std::pair{JaJp, "Qesta 湖畔の一日"}, {KoKr, "Qesta: a day by the lake"}}) {
        Options().SetLanguage(language);
        OpenTitle(WindowType::Credit);
        EXPECT_EQ(TextAt("Contents/Position"), heading);
        EXPECT_EQ(Find("Contents/Spacer")->GetTransform()->LocalScale().y, 1.5f);
    }
}

TEST_F(Title, BackgroundHidesTheFirstListForItsWindowAndBringsBackTheLastOne) {
    // Precautions has a colour and two hide lists, Menu has one hide list but no colour, and Top
    // has no entry at all. The steps below need this mix.
    Assets::AddFile("Backdrop.yaml", R"(
type: Template
components:
  RectTransform: {}
  Image: {}
  TitleBackgroundSelector:
    defaultColor: [0, 0, 1]
    backgroundInfoList: [{windowType: Precautions, color: [1, 0, 0]}]
    hideObjectList:
      - {windowType: Precautions, objList: [Boat]}
      - {windowType: Precautions, objList: [Cloud]}
      - {windowType: Menu, objList: [Cloud]}
children: [{name: Boat}, {name: Cloud}])");
    const Ref<GameObject> backdrop = SpawnTemplate("Backdrop", SpawnTouchCanvas());
    const auto selector = backdrop->GetComponent<TitleBackgroundSelector>();
    const auto image = backdrop->GetComponent<Image>();
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"Boat", "Cloud"})
            if (backdrop->GetTransform()->Find(name)->GetGameObject()->ActiveSelf()) names += name;
        return names;
    };

    const Color untouched{0, 1, 0};
    image->SetColor(untouched);
    // A window without an entry leaves the colour as it is and hides nothing.
    selector->SetBackgroundInfo(WindowType::Top);
    EXPECT_EQ(image->GetColor(), untouched);
    // Of the two lists for this window only the first is used: Boat goes and Cloud stays.
    selector->SetBackgroundInfo(WindowType::Precautions);
    EXPECT_EQ(shown(), "Cloud");
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0));
    // Cloud is hidden by the list for Menu, and Boat, hidden for the window before, comes back.
    // With no colour entry, Menu gets the default blue here.
    selector->SetBackgroundInfo(WindowType::Menu);
    EXPECT_EQ(shown(), "Boat");
    EXPECT_EQ(image->GetColor(), Color(0, 0, 1));
    image->SetColor(untouched);
    // Nothing is listed for Top, so both objects are shown again, while the colour set by hand
    // stays.
    selector->SetBackgroundInfo(WindowType::Top);
    EXPECT_EQ(shown(), "BoatCloud");
    EXPECT_EQ(image->GetColor(), untouched);
}

TEST_F(Title, InstructionsOpenAndReturnThoughTheirButtonIsHidden) {
    OpenTitle(WindowType::Menu);
    EXPECT_FALSE(Find("InstructionButton"));
    // Called directly, since a hidden button cannot be touched.
    FindObjectOfType<TitleMenu>()->PushInstructionButton();
    AwaitWindow(WindowType::Instructions);
    GoBack();
    EXPECT_EQ(Controller()->CurrentWindowType(), WindowType::Menu);
}

TEST_F(Title, ViewerQuestionSetsThePlayModeAndLeadsToTheTitle) {
    for (const auto& [isYes, mode] : {std::pair{true, PlayMode::VR}, {false, PlayMode::NotVR}}) {
        Restart();
        // This scene asks its question and, once answered, goes on to the title by itself.
        GameSceneManager::Instance()->ChangeScene(GameSceneType::SELECT_VRMODE);
        AwaitListening();
        const auto question = Listening().As<GenericPopUp>();
        Touch((isYes ? question->OKButton() : question->CancelButton())->GetGameObject());
        AwaitWindow(WindowType::Precautions);
        EXPECT_EQ(Options().PlayMode(), mode);
    }

    // A question that cannot be asked is answered "no".
    Restart();
    Assets::Remove(GenericPopUp::GenericPopUpPrefabPath);
    GameSceneManager::Instance()->ChangeScene(GameSceneType::SELECT_VRMODE);
    AwaitWindow(WindowType::Precautions);
    EXPECT_EQ(Options().PlayMode(), PlayMode::NotVR);
}

}  // namespace
