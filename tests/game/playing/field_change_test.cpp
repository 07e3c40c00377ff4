/*
 * Drives a running visit from one numbered field to the next and checks what changes on the way. A
 * test registers its scene files, enters a visit, asks the scene for another field and steps time
 * until a callback or condition reports the end. It then reads the result from run values,
 * options, the fade colour, loaded assets and the save file. Files must be registered before the
 * change that loads them. The last tests end the day instead, where the closing guidance and the
 * pause menu compete for the way back to the title.
 */
#include <filesystem>

#include "engine/audio/audio_source.h"
#include "engine/render/render_settings.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/project_define.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/devices/xr/xr_manager.h"
#include "game/gaze/camera/camera_cancel_action_component.h"
#include "tests/support/playing_test.h"

using namespace Engine;
using namespace Corvalen;
using Common::FadeManager;
using Common::GameSceneManager;

namespace {

// GoogleTest builds a new fixture for each test, so the watched fields start empty every time but
// add up over several StepWatchingFields calls within one test.
class FieldChange : public PlayingTest {
protected:
    // Reads the colour of the fade, not rendered pixels: alpha 1 is a fully covered screen and
    // alpha 0 an open one.
    static Color Screen() { return FadeManager::Instance()->CurrentFrontColor(); }
    static int Value(std::string_view key) { return RunValues().GetUserActionValue(key); }

    // The clips are pasted into a YAML flow list, so several are passed as one string with commas
    // between them, such as "{...}, {...}".
    static void AddTimeline(const std::string& name, const std::string& clips) {
        Assets::AddFile(name + ".yaml", "{type: Timeline, clips: [" + clips + "]}");
    }

    // One opaque black pixel of four channels is enough, because the lightmap test compares names
    // and not contents.
    static void AddPicture(const std::string& path) {
        Assets::AddFile(path + ".png", EncodePng({1, 1, 4, {0, 0, 0, 255}}, true));
    }

    /// Steps until `isOver`, noting every field that was live and the most that were live at once.
    void StepWatchingFields(const std::function<bool()>& isOver) {
        // The watching is a side effect of the wait's condition, so fields are counted at each
        // check. isOver is asked last, so the check that ends the wait is counted too.
        EXPECT_TRUE(StepUntil(
            [&] {
                const auto live = FindObjectsOfType<Field::FieldController>();
                mostLiveFields = std::max(mostLiveFields, live.size());
                // A field is noted only at first sight. Fields that appear one after another
                // therefore stand in order of appearance, with the newest at the back.
                for (const auto& field : live)
                    if (std::ranges::find(seenFields, field) == seenFields.end()) seenFields.push_back(field);
                return isOver();
            },
            10));
    }

    // A Ref turns false when its field is destroyed, but its entry stays. The size thus counts the
    // fields that ever lived, while the entries that still test true are the living ones.
    std::vector<Ref<Field::FieldController>> seenFields;
    std::size_t mostLiveFields = 0;
};

// Each row is a whole visit of its own. In the first, both numbers are 0 and the visit must open
// in field 1; in the others it opens in the field that both numbers name.
TEST_F(FieldChange, AVisitStartsAsItsSceneNumbersAndPlayModeSay) {
    const struct {
        // start is stored as the start scene number, current is handed to Enter, and field is the
        // number expected once the visit runs.
        int start, current, field;
        PlayMode mode;
        bool fadesIn, hasTutorial;
    } cases[] = {
        {100, 0, 1, PlayMode::VR, true, true},          {100, 100, 100, PlayMode::Swipe, false, true},
        {10, 10, 10, PlayMode::Gyro, false, true},      {310, 310, 310, PlayMode::Swipe, true, false},
        {500, 500, 500, PlayMode::Swipe, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        Restart();
        AddField(c.field);
        Options().SetPlayMode(c.mode);
        RunValues().SetStartSceneNo(c.start);
        // Planted so that the check for 0 below proves that entering a visit clears the action
        // values of the one before.
        RunValues().SetUserActionValue("FromTheLastVisit", 1);
        // Covers the screen at once, so an alpha of 0 afterwards can only come from the visit's
        // own fade-in. Rows that do not fade in must still read 1.
        FadeManager::Instance()->StartFadeOut(0);
        Enter("", c.current);

        EXPECT_EQ(RunValues().CurrentSceneNo(), c.field);
        EXPECT_EQ(Screen().a, c.fadesIn ? 0 : 1);
        EXPECT_EQ(EngineLibrary::XR::XRManager::Instance().IsVRMode(), c.mode == PlayMode::VR);
        EXPECT_EQ(Value("IsPlayTutorial"), c.hasTutorial);
        // The two tutorial values are opposites: a row with a tutorial expects 1 and 0, a row
        // without one expects 0 and 1.
        EXPECT_EQ(Value("IsFinished_Interactive_Tutorial"), !c.hasTutorial);
        EXPECT_EQ(Value("FromTheLastVisit"), 0);
        EXPECT_EQ(ThePlayer()->PlayerState(), PlayerState::Interactive);
        EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "a first field is no arrival";
    }
}

// Starts the visit through the scene manager, as it has to look at the loaded assets midway, at
// the moment the cover begins to lift.
TEST_F(FieldChange, ThePlainSkiesAreLoadedWhileTheFirstFieldIsStillCovered) {
    AddField(1);
    RunValues().SetCurrentSceneNo(0);
    FadeManager::Instance()->StartFadeOut(0);
    GameSceneManager::Instance()->ChangeScene(Common::GameSceneType::PLAYING);
    // The wait ends at the first check with alpha below 1. A sky that is not loaded by then is too
    // late.
    ASSERT_TRUE(StepUntil([] { return Screen().a < 1; }, 10));
    // Loaded later, they would be compiled in a frame that the player sees.
    EXPECT_TRUE(Assets::IsLoaded("Skybox_Black") && Assets::IsLoaded("Skybox_White"));
}

TEST_F(FieldChange, TheFieldIsReplacedBehindTheFadeAndThePlayerMovesOver) {
    Enter();
    // The place and yaw differ from the defaults so that the player's move can be measured at the
    // end.
    AddField(220, "with: {position: [3, 0, 4], yaw: 90}");
    const auto oldField = TheField();
    const Color red{1, 0, 0, 1};
    bool isDone = false;
    // The three times are the fade out, the wait under full cover and the fade in, 0.5 s each.
    TheScene()->ChangeSceneField(220, 0.5f, 0.5f, 0.5f, red, [&] { isDone = true; });

    // 0.9 s is still short of the 0.5 + 0.5 s before the swap, so the old field and its number
    // must be in place.
    StepSeconds(0.9f);
    EXPECT_TRUE(oldField);
    EXPECT_EQ(RunValues().CurrentSceneNo(), 210);
    // Stops as soon as the number changes. At that moment the cover must be fully red, the old
    // field destroyed and its scene file unloaded.
    ASSERT_TRUE(StepUntil([&] { return RunValues().CurrentSceneNo() == 220; }));
    EXPECT_EQ(Screen(), red);
    EXPECT_FALSE(oldField);
    EXPECT_FALSE(Assets::IsLoaded("Scene210"));

    ASSERT_TRUE(StepUntil([&] { return isDone; }));
    EXPECT_EQ(Screen().a, 0);
    // The eyes rest at (0, 1.5, -0.05) from the field's origin. A yaw of 90 turns the -0.05 from z
    // to x, so with the field at (3, 0, 4) they come to (2.95, 1.5, 4).
    EXPECT_THAT(ThePlayer()->MainCameraRoot()->Position(), IsNear(Vector3(2.95f, 1.5f, 4), 1e-4f));
    EXPECT_THAT(ThePlayer()->MainCameraRoot()->Forward(), IsNear(RightAxis, 1e-4f));
}

// A second request must neither cut the first short nor be dropped: both callbacks run, in the
// order asked, and no two fields overlap.
TEST_F(FieldChange, AChangeAskedForDuringAnotherRunsWholeAfterIt) {
    Enter();
    for (const int sceneNo : {220, 230, 310}) AddField(sceneNo);
    std::vector<int> finished;

    TheScene()->ChangeSceneField(220, 0.2f, 0.2f, 0.2f, Color::Black, [&] { finished.push_back(220); });
    // Three steps put the next request inside the first change, which needs at least 0.6 s.
    Step(3);
    TheScene()->ChangeSceneField(230, 0.2f, 0.2f, 0.2f, Color::Black, [&] { finished.push_back(230); });
    StepWatchingFields([&] { return finished.size() == 2; });
    EXPECT_EQ(mostLiveFields, 1u) << "fields live at once";
    EXPECT_EQ(finished, (std::vector{220, 230}));
    EXPECT_EQ(RunValues().CurrentSceneNo(), 230);
    EXPECT_EQ(seenFields.size(), 3u) << "210, 220 and 230, one after another";
    EXPECT_EQ(TheField(), seenFields.back());

    bool isDone = false;
    TheScene()->ChangeSceneField(310, 0.1f, 0, 0.1f, Color::Black, [&] { isDone = true; });
    StepWatchingFields([&] { return isDone; });
    // Time after the callback gives a stray second run, a repeated callback or a leftover field
    // the chance to show up in the checks below.
    StepSeconds(1);
    EXPECT_EQ(mostLiveFields, 1u);
    EXPECT_EQ(finished.size(), 2u) << "each callback runs once";
    EXPECT_EQ(RunValues().CurrentSceneNo(), 310);
    // Comparing whole lists asks for two things at once: exactly one field is found, and it is the
    // one that TheField returns.
    EXPECT_EQ(FindObjectsOfType<Field::FieldController>(), (std::vector{TheField()}));
    // Destroyed fields test false and are passed over, so this fails only if an earlier field is
    // still alive.
    EXPECT_TRUE(std::ranges::none_of(seenFields, [](const auto& field) { return field && field != TheField(); }));
    EXPECT_TRUE(Options().IsEveningPlay());
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(FieldChange, AChangeAskedForWhileTheVisitStartsWaitsForTheFirstField) {
    AddField(210);
    AddField(220);
    RunValues().SetCurrentSceneNo(210);
    const auto scenes = GameSceneManager::Instance();
    scenes->ChangeScene(Common::GameSceneType::PLAYING);
    // ENTER_WAIT catches the visit while it is still starting, so the request below comes before
    // the first field is ready.
    ASSERT_TRUE(StepUntil([&] { return scenes->SceneState() == GameSceneManager::SceneStateType::ENTER_WAIT; }, 10));
    bool isDone = false;
    TheScene()->ChangeSceneField(220, -1, 0, -1, Color::Black, [&] { isDone = true; });
    StepWatchingFields([&] { return isDone; });
    EXPECT_EQ(mostLiveFields, 1u);
    // Two fields, 210 and then 220: the first is still built and only then replaced, not skipped
    // in favour of the request.
    EXPECT_EQ(seenFields.size(), 2u);
    EXPECT_EQ(RunValues().CurrentSceneNo(), 220);
    EXPECT_TRUE(TheScene()->IsSceneInitialized());
}

TEST_F(FieldChange, NegativeTimesLeaveTheScreenAloneAndAChoiceOutlastsTheChange) {
    Enter();
    AddField(220);
    // The screen is covered in black beforehand and white is asked for below. With both fade times
    // at -1 the black must stay, neither lifted nor recoloured.
    FadeManager::Instance()->StartFadeOut(0);
    ThePlayer()->SetActionState(ActionState::Choice);
    // The forced gaze names an object of the old field, so the change must empty that list, while
    // the Choice state set beside it has to survive.
    ThePlayer()->SetForceGaze("Lantern");

    TheScene()->ChangeSceneField(220, -1, 0, -1, Color::White);
    StepSeconds(1);
    EXPECT_EQ(RunValues().CurrentSceneNo(), 220);
    EXPECT_EQ(Screen(), Color::Black);
    EXPECT_EQ(ThePlayer()->ActionState(), ActionState::Choice);
    EXPECT_THAT(ThePlayer()->ForceGazeObjectNameList(), testing::IsEmpty());
}

TEST_F(FieldChange, OnlyTheFirstArrivalAtEachTimeOfDayIsSaved) {
    Enter("", 1);
    // Each row is a field and whether arriving there writes a save. 210, 310, 410 and 500 each
    // open a time of day; 220, the second 210 and 400 fall in one already reached.
    const std::pair<int, bool> arrivals[] = {{210, true},  {220, false}, {210, false}, {310, true},
                                             {400, false}, {410, true},  {500, true}};
    for (const auto& [sceneNo, saves] : arrivals) {
        AddField(sceneNo);
        ChangeField(sceneNo);
        // remove returns true only if there was a file to delete, so one call both checks for the
        // save and clears it for the next row.
        EXPECT_EQ(std::filesystem::remove(SaveFile()), saves) << sceneNo;
        // False up to 400 and true from 410 on. It stays true at 500, because reaching the morning
        // does not take back the night.
        EXPECT_EQ(Options().IsNightPlay(), sceneNo >= 410);
    }
    EXPECT_TRUE(Options().IsNoonPlay() && Options().IsEveningPlay() && Options().IsMorningPlay());
}

TEST_F(FieldChange, AFieldThatCannotBeLoadedEndsTheProgramWithoutSaving) {
    Enter();
    // The file exists but holds another type than a field, so the load itself fails rather than
    // the search for the file.
    Assets::AddFile("Scene310.yaml", "type: PhoneMessageData");
    TheScene()->ChangeSceneField(310, 0, 0, 0, Color::Black);
    StepSeconds(1);
    EXPECT_EQ(Application::ExitCode(), 1);
    // ElementsAre with one matcher demands exactly one error, and it has to name the scene.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Scene310")));
    // A successful first arrival at 310 would have written a save, as the test above shows, so a
    // missing file means that the failed change stopped before saving.
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(FieldChange, FirstEventsRunInTurnAndEndWithTheirField) {
    // Each timeline sets Step to its own number first, so the value tells which event was the last
    // to start.
    AddTimeline("One", "{SetActionProgress: {keyName: Step, value: 1}}, {Wait: {length: 0.5}}");
    AddTimeline("Leave",
                "{SetActionProgress: {keyName: Step, value: 2}}, {SceneChange: {nextSceneNo: 220, length: 9}}");
    AddTimeline("Never", "{SetActionProgress: {keyName: Step, value: 3}}");
    AddField(220);
    // The three events are named in running order. B changes the field, so C, still waiting for
    // its turn, has to end with the old field.
    Enter(R"(
components: {FieldController: {firstEventAction: [A, B, C]}}
children:
  - {name: A, template: Prefabs/Gaze/FirstEvent, with: {timeline: One}}
  - {name: B, template: Prefabs/Gaze/FirstEvent, with: {timeline: Leave}}
  - {name: C, template: Prefabs/Gaze/FirstEvent, with: {timeline: Never}})");
    // At 0.3 s the first event is inside its 0.5 s wait, so Step is 1 and B has not begun.
    StepSeconds(0.3f);
    EXPECT_EQ(Value("Step"), 1);
    EXPECT_TRUE(TheField()->IsRunningEventAction());

    // Long enough for the 0.2 s left of the first event and the length of 9 in the second one's
    // change.
    StepSeconds(12);
    EXPECT_EQ(RunValues().CurrentSceneNo(), 220);
    EXPECT_EQ(Value("Step"), 2);
    EXPECT_EQ(ThePlayer()->PlayerState(), PlayerState::Interactive);
    EXPECT_EQ(ThePlayer()->ActionState(), ActionState::None);
}

TEST_F(FieldChange, ARaisedCameraIsNotCarriedIntoTheNextField) {
    Enter();
    LookAt("PhoneTarget");
    ASSERT_TRUE(StepUntil([] { return ThePlayer()->PlayerState() == PlayerState::CameraMode; }));
    StepSeconds(1);
    // The gaze leaves the target first, or it could raise the camera again in the new field and
    // hide whether the change lowered it.
    LookAway();
    AddField(220);
    ChangeField(220);
    EXPECT_FALSE(ThePlayer()->IsCameraMode());
    EXPECT_FALSE(Find<ModelController::CameraCancelActionComponent>("PhoneCancel")->IsEnable());

    // Raising the camera again proves that the change left the phone usable and did not merely
    // clear the mode.
    LookAt("PhoneTarget");
    EXPECT_TRUE(StepUntil([] { return ThePlayer()->PlayerState() == PlayerState::CameraMode; }, 10));
}

TEST_F(FieldChange, SkiesAndLightmapsFollowTheTimeOfDay) {
    // B_light is registered before A_light, yet the expected order is by name. Z_shadowmask has no
    // light map beside it and must not produce an entry.
    for (const char* name : {"B_light", "A_light", "A_shadowmask", "B_shadowmask", "Z_shadowmask", "Dusk_light"})
        AddPicture(std::string("Test/") + name);
    Assets::AddFile("Labels.yaml", R"(
type: LabelTable
labels: {LightMap_Noon: [Test/A_*, Test/B_*, Test/Z_*], LightMap_Evening: [Test/Dusk_*]})");
    for (const char* sky : {"Noon", "Evening", "Black", "White"})
        Assets::AddFile(std::string("Skybox_") + sky + ".yaml", "{type: Material, shader: Shaders/Unlit}");
    // Writes each entry as light map, plus sign, shadow mask and a space. Without a mask nothing
    // follows the plus sign, as in "Dusk_light+ ".
    const auto lightmaps = [] {
        std::string names;
        for (const LightmapData& map : RenderSettings::Lightmaps())
            names += map.lightmapColor->Name() + "+" + (map.shadowMask ? map.shadowMask->Name() : "") + " ";
        return names;
    };

    Enter();
    EXPECT_EQ(RenderSettings::Skybox()->Name(), "Skybox_Noon");
    EXPECT_EQ(RenderSettings::GetAmbient().mode, AmbientMode::Trilight);
    EXPECT_EQ(lightmaps(), "A_light+A_shadowmask B_light+B_shadowmask ");

    // Fields of one time of day share one load: a second load would now miss this lightmap.
    Assets::Remove("Test/B_light");
    AddField(220);
    ChangeField(220);
    EXPECT_EQ(lightmaps(), "A_light+A_shadowmask B_light+B_shadowmask ");

    // Field 1 brings its own sky but no light maps of its own, so those of noon stay in place.
    AddField(1, "with: {sky: Black}");
    ChangeField(1);
    EXPECT_EQ(RenderSettings::Skybox()->Name(), "Skybox_Black");
    EXPECT_EQ(lightmaps(), "A_light+A_shadowmask B_light+B_shadowmask ");

    AddField(310, "with: {sky: Evening}");
    ChangeField(310);
    EXPECT_EQ(lightmaps(), "Dusk_light+ ");
    // The new time of day must release the sky and light maps of the old one, while the plain
    // skies stay loaded for the whole visit.
    EXPECT_FALSE(Assets::IsLoaded("Skybox_Noon") || Assets::IsLoaded("Test/A_light"));
    EXPECT_TRUE(Assets::IsLoaded("Skybox_Black") && Assets::IsLoaded("Skybox_White"));

    // The label table has no entry for the night. The list must then be empty and not keep the
    // evening's maps.
    AddField(410, "with: {sky: Night}");
    ChangeField(410);
    EXPECT_EQ(lightmaps(), "") << "its label is missing";

    // Goes back to the evening so that its sky and light map are loaded again, then leaves the
    // visit altogether. This time the plain skies have to go as well.
    ChangeField(310);
    Assets::AddFile("Nowhere.yaml", "type: Scene");
    LoadScene("Nowhere");
    Step(5);
    for (const char* asset : {"Skybox_Evening", "Skybox_Black", "Test/Dusk_light"})
        EXPECT_FALSE(Assets::IsLoaded(asset)) << asset;
}

TEST_F(FieldChange, MusicPlaysOnUnlessAFieldOrItsCuesChangeIt) {
    // Gives an empty name when nothing is playing, so silence and the wrong piece can be told
    // apart in one comparison.
    const auto music = [] {
        const auto source = EngineLibrary::AudioManager::Instance()->SourceManager()->AudioSourceBGM();
        return source->IsPlaying() ? source->Clip()->Name() : "";
    };
    Enter("components: {FieldController: {isChangeBGM: true, bgmKey: bgm_noon}}");
    AddField(220);
    // Field 220 does not ask for a change of music, so the noon piece must play on.
    ChangeField(220);
    EXPECT_EQ(music(), "bgm_noon");

    // A change without a key fades the music out. The cues are listed with 3 before 2 on purpose,
    // as their times and not their places decide the order.
    AddField(230, R"(
components:
  FieldController: {isChangeBGM: true, bgmFadeTime: 0.1}
  EventBGMController:
    controllList: [{time: 3, controll: Stop, fadeTime: 0}, {time: 2, bgmKey: bgm_night}])");
    ChangeField(230);
    // Checked a second apart: silence before the first cue, the night piece after the cue at 2,
    // and silence again after the Stop at 3.
    StepSeconds(1);
    EXPECT_EQ(music(), "");
    StepSeconds(1);
    EXPECT_EQ(music(), "bgm_night");
    StepSeconds(1);
    EXPECT_EQ(music(), "");
}

class EndOfDay : public FieldChange {
protected:
    // The target stands straight ahead at eye height, 1.5, so the decision starts without any
    // LookAt. It needs a gaze of only 0.2.
    void EnterLastField() {
        Enter(R"(
children:
  - name: End
    template: Prefabs/Gaze/Target
    position: [0, 1.5, 3]
    with: {time: 0.2, actions: [{decisionScriptComponent: .}]}
    components:
      EndingVRGuidance: {endingVRGuidancePrefab: Prefabs/Playing/EndingVRGuidance, waitTime: 2, startTitleType: Menu})",
              503);
        // Starts as false because the day's own end sets it to true. The tests can then tell that
        // ending from a return through the pause menu.
        RunValues().SetIsPlayTitleLogoAnim(false);
    }
    static bool IsTitleRequested() {
        return GameSceneManager::Instance()->NextSceneType() == Common::GameSceneType::TITLE;
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The 2 s under the open
    // menu must pass without a request for the title.
    void PauseDuringTheDecision() {
        ASSERT_TRUE(StepUntil([] { return ThePlayer()->ActionState() == ActionState::Decision; }));
        OpenPauseMenu();
        StepSeconds(2);
        EXPECT_FALSE(IsTitleRequested());
    }
};

TEST_F(EndOfDay, TheViewerShowsTheGuidanceAndCannotBePausedMeanwhile) {
    Options().SetPlayMode(PlayMode::VR);
    EnterLastField();
    ASSERT_TRUE(StepUntil([] { return bool(FindGameObject("EndingVRGuidance")); }));
    const double shownAt = Time::Now();
    // The press comes halfway through the guidance. If it opened the menu, the title would miss
    // the mark of about 4 s checked below.
    StepSeconds(2);
    PressBack();
    ASSERT_TRUE(StepUntil(IsTitleRequested));
    EXPECT_NEAR(Time::Now() - shownAt, 4, 0.1);
    EXPECT_EQ(Screen(), BaseProjectDefine::WhiteColor);
    EXPECT_EQ(RunValues().StartTitleType(), TitleWindowType::Menu);
    EXPECT_TRUE(RunValues().IsPlayTitleLogoAnim());
}

TEST_F(EndOfDay, ItWaitsForThePauseMenuToClose) {
    EnterLastField();
    PauseDuringTheDecision();
    PressBack();
    ASSERT_TRUE(StepUntil(IsTitleRequested, 1));
    EXPECT_EQ(Time::TimeScale(), 1);
    // Unlike the test above, this one does not choose VR, and the title must come without the
    // guidance.
    EXPECT_FALSE(FindGameObject("EndingVRGuidance"));
}

TEST_F(EndOfDay, ItGivesWayToThePauseMenusOwnReturn) {
    EnterLastField();
    PauseDuringTheDecision();
    LeaveForTitle();
    // Top and an untouched false are the marks of the menu's own return. Menu and true would mean
    // that the day's end had taken over.
    EXPECT_EQ(RunValues().StartTitleType(), TitleWindowType::Top);
    EXPECT_FALSE(RunValues().IsPlayTitleLogoAnim());
}

}  // namespace
