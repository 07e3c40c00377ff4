/*
 * Plays phone chats written as YAML and checks what is on screen, what is heard and when the
 * closing callback runs. Begin registers the YAML as an asset, creates a PhoneMessage under the
 * player's UI canvas and counts its closings, while the static helpers read the message units back
 * out of the scene. The tests that call Begin enter a field first, because the chat hangs on the
 * player. The last two go without Begin: one spawns the overlay prefab with another component, the
 * other lets a field's first event start the chat.
 */
#include "game/playing/phone/phone_message.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/project_define.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/playing/phone/phone_message_manager.h"
#include "game/playing/phone/phone_message_talk_unit.h"
#include "game/playing/player/player_ui_canvas_controller.h"
#include "tests/support/playing_test.h"

using namespace Engine;
using namespace Corvalen;
using Common::FadeManager;
using EngineLibrary::AudioManager;

namespace {

class Chat : public PlayingTest {
protected:
    // The type line is put in front here, so callers pass just the fields of the data.
    void Begin(const std::string& yaml, AssetRef<Texture2D> photo = {}) {
        Assets::AddFile("TestChat.yaml", "type: PhoneMessageData\n" + yaml);
        Begin(Assets::Load<Data::PhoneMessageData>("TestChat"), std::move(photo));
    }
    void Begin(AssetRef<Data::PhoneMessageData> data, AssetRef<Texture2D> photo) {
        // Reset here, so that a test which begins two chats counts the closings of the second from
        // zero.
        closings = 0;
        // The callback holds `this`, so a chat must not close after its fixture is gone.
        PhoneMessage::Create(ThePlayer()->UICanvasController()->GetTransform(), std::move(data), std::move(photo),
                             [this] { ++closings; });
        // A chat without messages has to close within these three frames, which is what
        // OneWithNothingToSayEndsAtOnce counts on.
        Step(3);
    }
    static std::string Messages(int count, const std::string& fields) {
        std::string yaml = "messageTalkUnitData:\n";
        // With empty `fields` the entry ends in a comma before the brace, which YAML allows in a
        // flow mapping.
        for (int i = 0; i < count; ++i) yaml += "  - {textID: UI0_0622, iconCharaType: Tamsa, " + fields + "}\n";
        return yaml;
    }
    // Hidden units have to be in the list as well: a message's number is its place here, so
    // leaving out those that went away would renumber the rest.
    static std::vector<Ref<PhoneMessageTalkUnit>> Units() { return FindObjectsOfType<PhoneMessageTalkUnit>(true); }
    /// The numbers of the messages on screen.
    static std::string Shown() {
        std::string numbers;
        // One character per message, so the numbers read properly for up to nine of them.
        char number = '1';
        for (const auto& unit : Units()) {
            if (unit->GetGameObject()->ActiveSelf()) numbers += number;
            ++number;
        }
        return numbers;
    }
    /// A part's rectangle on the overlay.
    static Rect Area(int message, std::string_view part) {
        // The message index counts from zero and is not checked, unlike the numbers in Shown,
        // which start at one.
        const auto transform = Units()[message]->GetTransform()->FindDescendant(part);
        const Rect rect = transform->GetComponent<RectTransform>()->GetRect();
        // All parts are measured in the space of this one object, so that rectangles of different
        // messages can be compared.
        const Transform& list = *Find<Transform>("Chat");
        const Vector2 a = list.InverseTransformPoint(transform->TransformPoint(Vector3(rect.Min(), 0)));
        const Vector2 b = list.InverseTransformPoint(transform->TransformPoint(Vector3(rect.Max(), 0)));
        // A part mirrored in x gives its corners in reverse order: a.x = 50 and b.x = 10 become x
        // = 10 and width 40. The y values are taken as they come, so an upside-down part would get
        // a negative height.
        return {std::min(a.x, b.x), a.y, std::abs(b.x - a.x), b.y - a.y};
    }
    static Ref<Image> PictureOf(int message, std::string_view part) {
        return Units()[message]->GetTransform()->FindDescendant(part)->GetComponent<Image>();
    }
    static float AmbientDuck() { return AudioManager::Instance()->SourceManager()->GetAmbientDuckVolumeParameter(); }

    int closings = 0;
};

TEST_F(Chat, ThreeMessagesShowAtATimeAndTheLastThreeStay) {
    // The field needs music of its own, or the check at the end that the chat left it playing
    // would fail.
    Enter("components: {FieldController: {isChangeBGM: true, bgmKey: bgm_noon}}");
    // Read before the chat begins, as the level to compare with both during the chat and after it.
    const float duck = AmbientDuck();
    Begin("finishingFadeoutColor: '#FFFFFF'\n" + Messages(5, "waitTime: 0.3"));

    std::vector<std::string> seen;
    ASSERT_TRUE(StepUntil([&] {
        // The condition runs again and again while stepping, so it doubles as a recorder: a state
        // is added when it differs from the last one, however long it lasts.
        if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
        if (Shown() == "234") EXPECT_NEAR(AmbientDuck(), duck - 5, 1e-3f);
        return closings > 0;
    }));
    // A new message appears before the oldest one goes, hence "1234" ahead of "234". After the
    // fifth, "345" stays until the whole chat closes.
    EXPECT_THAT(seen, testing::ElementsAre("", "1", "12", "123", "1234", "234", "2345", "345", ""));
    EXPECT_EQ(FadeManager::Instance()->CurrentFrontColor(), BaseProjectDefine::WhiteColor);
    // Ten more frames would show a callback that runs twice, and give the ambient level time to
    // return.
    Step(10);
    EXPECT_EQ(closings, 1);
    EXPECT_NEAR(AmbientDuck(), duck, 1e-3f);
    EXPECT_TRUE(AudioManager::Instance()->IsPlayingBGM());
}

TEST_F(Chat, BubblesHoldTheirTextOnTheSendersSide) {
    // The viewer mode matters for the portrait, whose sprite name is expected to end in "_vr".
    Options().SetPlayMode(PlayMode::VR);
    Enter();
    // The long wait at the end keeps the finished chat on screen while its parts are measured.
    Begin(R"(
finishingPostWaitTime: 9
messageTalkUnitData:
  - {textID: UI_Ending_Guidance, iconCharaType: Hanvi}
  - {textID: NoSuchText, iconCharaType: Mireth, isMine: true}
  - {imageName: CAPTURE, iconCharaType: Mireth, isMine: true})",
          MakeAsset<Texture2D>(400, 300));
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<PhoneMessageManager>()->EndFlag(); }));

    const Rect bubble = Area(0, "Bubble");
    // The text is centred in its bubble with some tolerance, and the next check makes sure that
    // the bubble is the wider of the two.
    EXPECT_THAT(Area(0, "Message").Center(), IsNear(bubble.Center(), 2.5f));
    EXPECT_GT(bubble.width, Area(0, "Message").width);
    EXPECT_LT(Area(0, "Portrait").Max().x, bubble.x);
    EXPECT_EQ(PictureOf(0, "Portrait")->GetSprite()->Name(), "pm_chr010501_l_vr");

    // The sender's own message has the layout turned round: its portrait stands to the right of
    // the bubble, where message 0 has it on the left.
    EXPECT_NEAR(Area(1, "Bubble").width, 64, 0.1f);
    // Here y grows upwards, so a later message has its upper edge below the lower edge of the one
    // before.
    EXPECT_LT(Area(1, "Bubble").Max().y, bubble.y);
    EXPECT_GT(Area(1, "Portrait").x, Area(1, "Bubble").Max().x);

    const Rect photo = Area(2, "Picture");
    // CAPTURE shows the texture handed to Begin, so 400 by 300 must come out as 4 to 3 whatever
    // size the picture is given.
    EXPECT_NEAR(photo.width / photo.height, 4.0f / 3, 1e-3f);
    EXPECT_NEAR(photo.Max().x, Area(1, "Bubble").Max().x, 0.1f);
    EXPECT_LT(photo.Max().y, Area(1, "Bubble").y);
}

TEST_F(Chat, ANamedPictureHasItsOwnFileForTheViewerAndMayBeMissing) {
    for (const bool isViewer : {false, true}) {
        // A fresh start for each mode, so the files and the option are set again before the field
        // is entered.
        Restart();
        // Both files exist in both rounds, so the sprite's name tells which one the mode picked
        // and not which one was there.
        for (const std::string name : {"Pier", "Pier_vr"})
            Assets::AddFile(BaseProjectDefine::PhotoImageDir + name + ".png",
                            EncodePng({1, 1, 4, {0, 0, 0, 255}}, true));
        Options().SetPlayMode(isViewer ? PlayMode::VR : PlayMode::Gyro);
        Enter();
        Begin("messageTalkUnitData: [{imageName: Pier}, {imageName: Lost}]", MakeAsset<Texture2D>(4, 3));
        EXPECT_EQ(PictureOf(0, "Picture")->GetSprite()->Name(), isViewer ? "Pier_vr" : "Pier");
        // A picture without a file leaves its image with no sprite, and the chat must still run on
        // to its closing.
        EXPECT_FALSE(PictureOf(1, "Picture")->GetSprite());
        EXPECT_TRUE(StepUntil([&] { return closings > 0; }));
    }
}

TEST_F(Chat, ThePostSoundComesAfterASecondAndTheLastFadeCanTakeTheMusic) {
    Enter("components: {FieldController: {isChangeBGM: true, bgmKey: bgm_noon}}");
    Begin("finishingBgmFadeoutTime: 0.2\n" + Messages(1, ""));
    ASSERT_TRUE(StepUntil([] { return Shown() == "1"; }));
    const double shownAt = Time::Now();
    ASSERT_TRUE(StepUntil([] {
        // The clip is looked at after IsPlaying has passed, so idle sources are never asked for a
        // clip name.
        return std::ranges::any_of(FindObjectsOfType<AudioSource>(), [](const auto& source) {
            return source->IsPlaying() && source->Clip()->Name() == "se_sys_0003";
        });
    }));
    // The sound is timed from the frame in which the message was first seen, so the tolerance has
    // to cover a few frames.
    EXPECT_NEAR(Time::Now() - shownAt, 1, 0.06);
    EXPECT_TRUE(AudioManager::Instance()->IsPlayingBGM());
    // The music was still playing during the chat. It stops here because finishingBgmFadeoutTime
    // is given, whereas the first test leaves that field out and keeps its music.
    ASSERT_TRUE(StepUntil([&] { return closings > 0; }));
    EXPECT_FALSE(AudioManager::Instance()->IsPlayingBGM());
}

TEST_F(Chat, AMessageWaitsForItsVoiceAndThePauseMenu) {
    Enter();
    const char* voice = "VO_2_Mireth_sys_SubTitle";
    Begin(Messages(2, std::string("voiceID: ") + voice));
    ASSERT_TRUE(StepUntil([] { return Units()[0]->IsPlayingVoice(); }));
    EXPECT_TRUE(AudioManager::Instance()->IsPlayingVoice());
    const double startedAt = Time::Now();

    OpenPauseMenu();
    Touch(Vector2(100, 300));
    // Neither the ten seconds nor the touch may bring on the second message while the menu is
    // open.
    StepSeconds(10);
    EXPECT_EQ(Shown(), "1");
    ClosePauseMenu();
    ASSERT_TRUE(StepUntil([] { return Shown() == "12"; }));
    // The paused seconds must not enter this difference: it has to match the clip's length to
    // within 0.4, not ten seconds more.
    EXPECT_NEAR(Time::Now() - startedAt, Assets::Load<AudioClip>(voice)->Length(), 0.4);
}

TEST_F(Chat, TapsHurryItUnlessItForbidsThemOrTheyHitAButton) {
    const struct {
        bool isSkipEnable, isOnButton, hurries;
    } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const auto& c : cases) {
        Restart();
        Enter();
        // A button on the front canvas, there to be hit by the touches of the third case.
        Spawn("{name: Idle, components: {RectTransform: {anchor: Left}, Image: , Button: }}",
              Find<Transform>("FrontCanvas"));
        // Two waits of 30 seconds make a minute, so a chat that closes within the three seconds
        // below can only have been hurried.
        Begin(std::string("isSkipEnable: ") + (c.isSkipEnable ? "true\n" : "false\n") +
              Messages(2, "waitTime: 30, voiceID: NoSuchVoice"));
        ASSERT_TRUE(StepUntil([] { return Shown() == "1"; }));
        for (int i = 0; i < 40; ++i) Touch(c.isOnButton ? ScreenPositionOf(Find("Idle")) : Vector2(640, 360));
        StepSeconds(3);
        // The flag compares as 1 or 0 closings. `c` must stay a reference, since its address gives
        // the index of the case in the message.
        EXPECT_EQ(closings, c.hurries) << &c - cases;
    }
}

TEST_F(Chat, OneWithNothingToSayEndsAtOnce) {
    Enter();
    Begin("messageTalkUnitData: []");
    EXPECT_EQ(closings, 1);
    // No data at all counts as an empty chat: the callback still runs once, and no chat object
    // remains.
    Begin(AssetRef<Data::PhoneMessageData>(), nullptr);
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(FindObjectOfType<PhoneMessage>());
}

TEST_F(Chat, LeavingForTheTitleDropsItsCallback) {
    Enter();
    // With all the closing times at zero the chat would end soon after its 0.1 second, so three
    // seconds without a callback show that it was dropped.
    Begin("finishingPostWaitTime: 0\nfinishingFadeoutTime: 0\nfinishingAfterWaitTime: 0\n" +
          Messages(1, "waitTime: 0.1"));
    ASSERT_TRUE(StepUntil([] { return Shown() == "1"; }));
    OpenPauseMenu();
    LeaveForTitle();
    // As if the title were slow to load.
    Common::GameSceneManager::Instance()->Initialize();
    StepSeconds(3);
    EXPECT_FALSE(FindObjectOfType<PhoneMessage>());
    EXPECT_EQ(closings, 0);
}

TEST_F(Chat, ThePlainOverlayPlaysTheOpeningChatWithoutFading) {
    Assets::AddFile(ProjectDefine::OpningPhoneMessageDataPath + std::string(".yaml"),
                    "type: PhoneMessageData\n" + Messages(2, ""));
    // Replaces the prefab's PhoneMessage with PhoneMessage2D, so there is no callback here and the
    // end is polled through IsEnd.
    const auto overlay = Spawn(R"(
template: Prefabs/PhoneMessage/UIPhoneMessage
components: {PhoneMessage: remove, PhoneMessage2D: {messageManager: Chat}})");
    ASSERT_TRUE(StepUntil([&] { return overlay->GetComponent<PhoneMessage2D>()->IsEnd(); }));
    EXPECT_EQ(Shown(), "12");
    EXPECT_FALSE(FadeManager::Instance()->IsEnableFade());
}

TEST_F(Chat, TheOpeningChatLeadsToTheOpeningEvenWithoutItsData) {
    for (const bool hasData : {true, false}) {
        Restart();
        const std::string path = ProjectDefine::OpningPhoneMessageDataPath;
        // Removed in both rounds, so that the second one really runs without data and the first
        // uses nothing but the text added below.
        Assets::Remove(path);
        if (hasData) Assets::AddFile(path + ".yaml", "type: PhoneMessageData\n" + Messages(1, ""));
        // The field that the chat leads to has to be there before field 10 starts.
        AddField(100);
        Enter(R"(
components: {FieldController: {firstEventAction: [Start]}}
children:
  - name: Start
    components:
      GazedAtObjectAction: {actionList: [{decisionScriptComponent: .}]}
      OPPhoneMessageSceneController:)",
              10);
        bool wasShown = false;
        ASSERT_TRUE(StepUntil([&] {
            // Keeps the fact that the message was seen, because it is gone again by the time the
            // scene number changes.
            wasShown |= Shown() == "1";
            return RunValues().CurrentSceneNo() == 100;
        }));
        EXPECT_EQ(wasShown, hasData);
    }
}

}  // namespace
