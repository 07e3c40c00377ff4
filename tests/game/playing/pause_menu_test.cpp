/*
 * Opens, uses and closes the pause menu during a visit, by touch and by gaze, and leaves for the
 * title through it. Two tests share a visit full of speech, field changes and a photo:
 * StartBusyVisit sets it up, and PlayBusyVisit plays a slice of it and returns, so that a test can
 * pause between slices. The tests then check that time, fades, voices and assets are released. The
 * world tests need their canvas in place before the menu opens, and the menu open before its
 * controller is set up.
 */
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "engine/xr/head_tracker.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/text/font_manager.h"
#include "game/core/text/text_manager.h"
#include "game/gaze/reticle_pointer.h"
#include "game/menus/generic_pop_up.h"
#include "game/menus/ui_game_mode_information.h"
#include "game/playing/pause/pause_menu_window.h"
#include "game/playing/pause/pause_window_controller.h"
#include "tests/support/playing_test.h"

using namespace Engine;
using namespace Corvalen;
using EngineLibrary::AudioManager;
using EngineLibrary::PauseManager;
using GameMode = Parameter::GameSceneParameter::GameMode;
using Language = ParameterManager::LanguageType;

namespace {

class PauseMenu : public PlayingTest {
protected:
    static bool IsPaused() { return PauseManager::Instance()->IsPause(); }
    // Asked for anew on each call, since the window exists only while the menu does. Once the menu
    // has closed, the result tests false.
    static Ref<PauseMenuWindow> Menu() { return PauseManager::Instance()->GetPauseMenuWindow(); }
    // Needs an open menu, because the window is used without a check.
    static std::string ModeLabel() {
        return Menu()->GetTransform()->FindDescendant("Mode")->GetComponent<Text>()->GetText();
    }

    /// A spoken line, a change without fades, a photo with its chat, and a change into the evening.
    void StartBusyVisit() {
        // One file holds both parts and each is addressed as Busy#Greet or Busy#Photo. Greet leads
        // from the first field to 220, and Photo leads from there to 310, the evening.
        Assets::AddFile("Busy.yaml", R"(
type: Timeline
parts:
  Greet:
    - Line: {textID: SUB2_039_0010_1, voice: VO_02_039_0010_01}
    - SceneChange: {nextSceneNo: 220, isFadeout: false, isFadein: false, waitTime: 1}
  Photo:
    - CameraCapture:
        isEventMode: true
        nextSceneNo: 310
        phoneMessageData:
          type: PhoneMessageData
          messageTalkUnitData: [{imageName: CAPTURE}, {textID: UI0_0622, voiceID: VO_0_Mireth_sys_Title}])");
        AddField(220, R"(
children:
  - {name: Hill, template: Prefabs/Gaze/Subject, position: [0, 1.5, 4], with: {timeline: Busy#Photo}})");
        AddField(310, "with: {body: Sit}");
        Enter(R"(
components: {FieldController: {firstEventAction: [Greet]}}
children: [{name: Greet, template: Prefabs/Gaze/FirstEvent, with: {timeline: Busy#Greet}}])");
    }

    /// Until the title has replaced the visit and faded in.
    void FinishLeaving() {
        // The scene's disappearance marks only the end of the visit. The extra seconds are for the
        // title's own fade.
        ASSERT_TRUE(StepUntil([] { return !TheScene(); }));
        StepSeconds(3);
    }

    /// Opens the menu on a canvas in the world and stands it before the player.
    void OpenInTheWorld() {
        // The scale of 0.001 turns 1000 units of the layout into one unit of the world.
        const auto canvas =
            Spawn("{layer: UI, scale: 0.001, components: {RectTransform: , Canvas: {renderMode: WorldSpace}}}");
        // Has to come before the menu opens, so that the window is created on this canvas.
        PauseManager::Instance()->SetCanvasTransform(canvas->GetTransform());
        OpenPauseMenu();
        PauseManager::Instance()->GetPauseWindowController()->Setup(Menu());
    }

    /// Plays that visit on for some seconds; true once it is over.
    bool PlayBusyVisit(float seconds) {
        // Measured in unscaled time, so the loop still ends if the game's time has been stopped.
        for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
            // The evening is reached only by arriving in field 310, the last step of this visit.
            if (Options().IsEveningPlay()) return true;
            // Outside field 220, or while fields are being swapped, the visit moves on by itself
            // and only needs time. In 220 the gaze must first raise the phone's camera and then
            // rest on the subject.
            if (RunValues().CurrentSceneNo() != 220 || !TheField())
                Step(3);
            else
                LookAt(ThePlayer()->PlayerState() == PlayerState::Interactive ? "PhoneTarget" : "Hill");
        }
        return false;
    }
};

TEST_F(PauseMenu, ItTakesOnePressAndOnlyOnceItIsOpen) {
    Enter();
    PressBack();
    // The menu is still opening, so this press must have no effect and the mode stays Normal.
    Menu()->PushModeChangeButton();
    EXPECT_EQ(RunValues().CurrentGameMode(), GameMode::Normal);

    ASSERT_TRUE(StepUntil([] { return Menu()->IsOpenFinished(); }));
    Step(2);
    Touch(Menu()->UICloseButton()->GetGameObject());
    // The close button has already been taken, so this second press must not start a return to the
    // title.
    Menu()->PushCampEndButton();
    EXPECT_FALSE(PauseManager::Instance()->IsReturnToTitle());
    ASSERT_TRUE(StepUntil([] { return !IsPaused(); }, 2));
    EXPECT_FALSE(Menu());
    // Closing without a change of mode must not announce one.
    EXPECT_FALSE(FindObjectOfType<UIGameModeInformation>());
}

TEST_F(PauseMenu, SwitchingTheModeClosesItAndIsAnnounced) {
    Enter();
    // The second round starts from the View mode that the first one left behind, so both
    // directions are covered.
    for (const GameMode next : {GameMode::View, GameMode::Normal}) {
        OpenPauseMenu();
        EXPECT_FALSE(FindObjectOfType<UIGameModeInformation>());
        // The button names the mode it leads to, not the current one: in Normal it shows the text
        // for View.
        EXPECT_EQ(ModeLabel(),
                  Common::TextManager::Instance().GetText(next == GameMode::View ? "UI0_1407" : "UI0_1406"));
        Touch(Menu()->UIModeChangeButton()->GetGameObject());
        ASSERT_TRUE(StepUntil([] { return !IsPaused(); }, 2));
        EXPECT_EQ(RunValues().CurrentGameMode(), next);
        EXPECT_TRUE(FindObjectOfType<UIGameModeInformation>());
    }
}

TEST_F(PauseMenu, ItsTextsAndThoseOfTheViewPanelsFitInEveryLanguage) {
    const auto canvas = SpawnTouchCanvas();
    RunValues().SetCurrentGameMode(GameMode::View);
    for (int language = 1; language <= 6; ++language) {
        Options().SetLanguage(static_cast<Language>(language));
        // The fonts are set up again after each change of language and before the panels are made,
        // so the panels are judged with the right characters.
        EngineLibrary::FontManager::Instance().Initialize();
        // The list is built in full before the loop begins, so all three panels of a language
        // exist at once and each is destroyed at the end of its own turn.
        for (const auto& panel :
             {PauseMenuWindow::Create(canvas)->GetGameObject(), SpawnTemplate("Prefabs/Playing/EndingVRGuidance"),
              SpawnTemplate("Prefabs/PhoneMessage/UIPhoneMessage")}) {
            Step();
            for (const auto& text : panel->GetComponentsInChildren<Text>()) {
                EXPECT_FALSE(text->IsOverflowing()) << text->GetText();
                EXPECT_EQ(text->MissingCharacters(), "") << text->GetText();
            }
            Destroy(panel);
        }
    }
}

TEST_F(PauseMenu, AVisitGoesOnAfterAPauseAtAnyMoment) {
    StartBusyVisit();
    int pauses = 0;
    // Plays slices of 0.1 s until the visit reports its end, with one chance to pause after each.
    for (int turn = 0; !PlayBusyVisit(0.1f); ++turn) {
        ASSERT_LT(turn, 600) << "stalled in field " << RunValues().CurrentSceneNo();
        // A pause starts a dwell over, so most dwells must be left to finish.
        if (ThePlayer()->GetReticlePointer()->GetGazedTargetObject() && turn % 25 != 0) continue;
        // Reached on each turn without a gazed target, but with one only on turns 0, 25, 50 and so
        // on. The press may be refused, so the state is checked next.
        PressBack();
        if (!IsPaused()) continue;
        ++pauses;
        StepSeconds(1);
        ClosePauseMenu();
        ASSERT_EQ(Time::TimeScale(), 1);
    }
    // Without a lower bound the test would also pass if nearly all presses were refused.
    EXPECT_GT(pauses, 15);
    EXPECT_EQ(ThePlayer()->PlayerState(), PlayerState::Interactive);
}

TEST_F(PauseMenu, LeavingAtAnyMomentLeavesNothingStoppedOrHeld) {
    int departures = 0;
    // Every round plays a new visit 0.7 s further than the last before leaving. The loop ends when
    // the visit is over before its moment comes.
    for (float moment = 0;; moment += 0.7f) {
        SCOPED_TRACE(moment);
        ASSERT_LT(moment, 60);
        Restart();
        StartBusyVisit();
        if (PlayBusyVisit(moment)) break;
        PressBack();
        // The menu may not open at some moments. Those rounds have nothing to check and are not
        // counted as departures.
        if (!IsPaused()) continue;
        ++departures;
        StepSeconds(0.6f);
        LeaveForTitle();
        FinishLeaving();

        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_FALSE(IsPaused() || PauseManager::Instance()->IsExistStick2D());
        EXPECT_TRUE(PauseManager::Instance()->PauseEnable());
        EXPECT_FALSE(Common::FadeManager::Instance()->IsEnableFade());
        // After this, an asset is still loaded only if something holds on to it, so the list below
        // finds leftovers of the visit.
        Assets::UnloadUnused();
        for (const char* asset : {"Scene210", "Scene220", "Scene310", "Busy", "Models/Mireth"})
            EXPECT_FALSE(Assets::IsLoaded(asset)) << asset;

        const auto audio = AudioManager::Instance();
        // A new voice has to sound after the departure, which would fail if the pause had left the
        // voice source stopped.
        audio->PlayVoice(nullptr, "VO_0_Mireth_sys_Title", 1, 1);
        StepSeconds(0.2f);
        EXPECT_TRUE(audio->SourceManager()->AudioSource2DVoice()->IsPlaying());
    }
    EXPECT_GT(departures, 10);
}

TEST_F(PauseMenu, SetUpInTheWorldItsButtonsTakeTheGaze) {
    Enter();
    OpenInTheWorld();
    // With the eyes at (0, 1.5, -0.05), the menu stands 0.1 below them and 0.8 ahead: -0.05 + 0.8
    // = 0.75.
    EXPECT_THAT(Menu()->GetTransform()->Position(), IsNear(Vector3(0, 1.4f, 0.75f), 1e-4f));

    LookAt(Menu()->UIModeChangeButton()->GetTransform()->Position());
    ASSERT_TRUE(StepUntil([] { return !IsPaused(); }, 5));
    EXPECT_EQ(RunValues().CurrentGameMode(), GameMode::View);
}

TEST_F(PauseMenu, SetUpInTheWorldItFollowsAHeadThatMovesBackOnlyOverAPanel) {
    for (const bool hasPanel : {false, true}) {
        Restart();
        Enter();
        if (hasPanel) SpawnTemplate("Prefabs/PhoneMessage/UIPhoneMessage");
        OpenInTheWorld();
        // Detaches the head tracker, which could otherwise overwrite the positions set by hand
        // below.
        FindObjectOfType<HeadTransform>()->SetTarget(nullptr);
        for (const float headZ : {0.2f, -0.2f}) {
            ThePlayer()->MainCameraRoot()->SetLocalPosition({0, 0, headZ});
            StepSeconds(3);
            // Only a head that moves back while a panel is open takes the menu along: 0.75 - 0.2 =
            // 0.55. In the other three cases it stays at 0.75.
            const float z = hasPanel && headZ < 0 ? 0.55f : 0.75f;
            EXPECT_THAT(Menu()->GetTransform()->Position(), IsNear(Vector3(0, 1.4f, z), 0.01f)) << hasPanel << headZ;
        }
    }
}

TEST_F(PauseMenu, APopUpSetUpInTheWorldTakesTheGazeToo) {
    Enter();
    OpenInTheWorld();
    std::string answer;
    // Shares the menu's parent and so its canvas in the world. Each callback leaves its own word,
    // which shows which button was taken.
    const auto popUp = GenericPopUp::Create(
        Menu()->GetTransform()->Parent(), GenericPopUp::OutAreaEventType::None, [&] { answer = "OK"; },
        [&] { answer = "Cancel"; });
    StepSeconds(1);
    const auto controller = PauseManager::Instance()->GetPauseWindowController();
    // The menu's buttons stop taking the gaze before the pop-up is set up, so that they do not
    // compete with those of the pop-up.
    controller->SetButtonColliderEnable(false);
    controller->Setup(popUp);
    LookAt(popUp->UICancelButton()->GetTransform()->Position());
    ASSERT_TRUE(StepUntil([&] { return !answer.empty(); }, 5));
    EXPECT_EQ(answer, "Cancel");
}

}  // namespace
