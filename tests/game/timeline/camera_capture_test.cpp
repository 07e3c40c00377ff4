/*
 * Checks what the CameraCapture clip does to the photo, the player's state and the field. Shoot
 * builds a field with a phone and a subject, raises the phone by gaze, and returns once the
 * subject's timeline has put the player in EventMode. From there the tests follow the preview, the
 * chat and the fades, or cut in by pausing, changing the field or leaving for the title.
 */
#include <fmt/format.h>

#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "game/core/capture_texture_manager.h"
#include "game/core/project_define.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/gaze/camera/ui_camera_capture.h"
#include "game/playing/phone/phone_message.h"
#include "tests/game/timeline/timeline_test.h"

using namespace Engine;
using namespace Corvalen;

namespace {

class CameraCaptureTrack : public TimelineTest {
protected:
    /// Raises the phone and looks at a subject whose timeline is `clips`, until the shutter sounds.
    void Shoot(const std::string& clips) {
        // Added for all tests, though a chat opens just where the clip names it. The doubled
        // braces in the format string stand for single ones.
        Assets::AddFile(
            "Chat.yaml",
            fmt::format("type: PhoneMessageData\nmessageTalkUnitData: [{{textID: {}, iconCharaType: Mireth}}]",
                        PlayerLine));
        // The timeline and the chat are registered before Enter, because the subject refers to its
        // timeline by name.
        AddTimeline("Photo", clips);
        Enter(R"(
components: {FieldController: {playerModelType: Sit, phoneCameraComponent: PhoneTarget}}
children:
  - {name: PhoneTarget, template: Prefabs/Gaze/PhoneTarget, position: [1, 1, 1]}
  - {name: PhoneCancel, template: Prefabs/Gaze/PhoneCancel, position: [0, 1.1, 0]}
  - {name: Hill, template: Prefabs/Gaze/Subject, position: [-2, 2, 5], with: {timeline: Photo}})");
        LookAt("PhoneTarget");
        // The state alone is not enough: the fade has to be over as well before the subject can be
        // looked at.
        ASSERT_TRUE(StepUntil([] { return Is(PlayerState::CameraMode) && !Fade()->IsEnableFade(); }));
        StepSeconds(1);
        LookAt("Hill");
        ASSERT_TRUE(StepUntil([] { return Is(PlayerState::EventMode); }));
        // Otherwise the gaze would still rest on the subject when the camera comes back, and could
        // take another photo.
        LookAway();
    }

    static bool Is(PlayerState state) { return ThePlayer()->PlayerState() == state; }
    static bool HasPhoto(int index) {
        // Photos are numbered from zero in the order they are taken, so index 1 would be a second
        // one.
        return EngineLibrary::CaptureTextureManager::Instance()->GetTexture(index) != nullptr;
    }
    static bool IsChatOpen() { return static_cast<bool>(FindObjectOfType<PhoneMessage>()); }
};

TEST_F(CameraCaptureTrack, TheCameraComesBackOnlyWhenTheSequenceHasStopped) {
    Shoot("[CameraCapture: ~, Wait: {length: 10}]");
    ASSERT_TRUE(StepUntil([] { return UICameraCapture::Instance() != nullptr; }));
    // The preview is awaited first and its end second, since before it opens there is no instance
    // either.
    ASSERT_TRUE(StepUntil([] { return !UICameraCapture::Instance(); }));
    StepSeconds(1);
    EXPECT_TRUE(HasPhoto(0));
    // The photo is done but the 10 second Wait still runs, and the camera must not return before
    // the sequence has stopped.
    EXPECT_TRUE(Is(PlayerState::EventMode));
    PlayToEnd();
    Step(2);
    EXPECT_TRUE(Is(PlayerState::CameraMode));
}

TEST_F(CameraCaptureTrack, StartingTheClipAgainTakesNoSecondPhoto) {
    Shoot("[CameraCapture: {length: 15}]");
    // The clip is interrupted twice, once right after the shutter and once ten seconds later,
    // still inside its length of 15. Neither resume may take a photo again.
    PauseAndResume();
    StepSeconds(10);
    PauseAndResume();
    PlayToEnd();
    StepSeconds(8);
    EXPECT_TRUE(HasPhoto(0));
    EXPECT_FALSE(HasPhoto(1));
    EXPECT_TRUE(Is(PlayerState::CameraMode));
}

TEST_F(CameraCaptureTrack, APreparedPictureAndAChatComeBeforeTheCameraReturns) {
    Assets::AddFile(BaseProjectDefine::PhotoImageDir + std::string("Prepared.png"),
                    ReadWholeFile(InstallFolder() / "assets/Textures/Gaze/Footprint.png").value());
    // The clip is over almost at once, so the two previews and the chat have to carry on without
    // it.
    Shoot("[CameraCapture: {previewImageName: Prepared, phoneMessageData: Chat, length: 0.001}]");
    ASSERT_TRUE(StepUntil([] { return UICameraCapture::Instance() != nullptr; }));
    const Ref<UICameraCapture> photo = UICameraCapture::Instance();
    // The held reference turns empty when the first preview is destroyed, so this waits for a
    // second one in its place, which shows the prepared picture.
    ASSERT_TRUE(StepUntil([&] { return !photo && UICameraCapture::Instance(); }));
    EXPECT_EQ(UICameraCapture::Instance()->GetComponentInChildren<RawImage>(true)->GetTexture()->Name(), "Prepared");

    ASSERT_TRUE(StepUntil(IsChatOpen));
    EXPECT_FALSE(UICameraCapture::Instance());
    // The preview has closed and the chat lies over black, which lifts before the camera is usable
    // again.
    EXPECT_EQ(Fade()->CurrentFrontColor(), Color::Black);
    ASSERT_TRUE(StepUntil([] { return Is(PlayerState::CameraMode); }));
    EXPECT_FALSE(IsChatOpen() || Fade()->IsEnableFade());
}

TEST_F(CameraCaptureTrack, AnEventPhotoChangesTheFieldAndKeepsGazeOffDuringItsFirstEvents) {
    // In YAML `~` is null, so the first round goes to the next field without a chat.
    for (const std::string chat : {"~", "Chat"}) {
        Restart();
        AddTimeline("Arrival", "[Wait: {length: 2}]");
        AddField(220, R"(
components: {FieldController: {firstEventAction: [Arrival]}}
children: [{name: Arrival, template: Prefabs/Gaze/FirstEvent, with: {timeline: Arrival}}])");
        Shoot("[CameraCapture: {isEventMode: true, nextSceneNo: 220, phoneMessageData: " + chat + "}]");
        if (chat == "Chat") ASSERT_TRUE(StepUntil(IsChatOpen));
        // The field does not change until the chat is done, so the old number still stands here.
        EXPECT_EQ(RunValues().CurrentSceneNo(), 210);
        ASSERT_TRUE(StepUntil([] { return Is(PlayerState::Interactive); }));
        EXPECT_EQ(RunValues().CurrentSceneNo(), 220);
        // Arrival lasts 2 seconds. After 1 the player is Interactive but gets no gaze, and after 3
        // the event is over and gaze is back.
        StepSeconds(1);
        EXPECT_TRUE(Director()->IsPlaying());
        EXPECT_FALSE(TakesGaze());
        StepSeconds(2);
        EXPECT_TRUE(TakesGaze());
    }
}

TEST_F(CameraCaptureTrack, LeavingForTheTitleAbandonsThePhotoInsideOrAfterItsClip) {
    // A length of 20 is still running when the player leaves; one of 0.1 has ended, and the photo
    // goes on by itself.
    for (const std::string length : {"20", "0.1"}) {
        Restart();
        AddField(220);
        Shoot("[CameraCapture: {isEventMode: true, nextSceneNo: 220, phoneMessageData: Chat, length: " + length + "}]");
        ASSERT_TRUE(StepUntil([] { return UICameraCapture::Instance() && !Fade()->IsEnableFade(); }));
        StepSeconds(2.5f);
        OpenPauseMenu();
        LeaveForTitle();
        EXPECT_FALSE(IsChatOpen());
        EXPECT_TRUE(Is(PlayerState::EventMode));

        // An empty scene takes the title's place, so that only what the photo left running could lift the black.
        Common::GameSceneManager::Instance()->SetEnabled(false);
        Assets::AddFile("Elsewhere.yaml", "type: Scene");
        ASSERT_TRUE(LoadScene("Elsewhere"));
        StepSeconds(5);
        EXPECT_EQ(Fade()->CurrentFrontColor(), Color::Black);
        // The photo was to lead to field 220, so reaching it would mean that something had
        // outlived the leaving.
        EXPECT_NE(RunValues().CurrentSceneNo(), 220);
    }
}

TEST_F(CameraCaptureTrack, AFieldThatGoesInMidCaptureTakesThePhotoWithIt) {
    // Through the flash, the preview and its closing.
    for (const int frames : {3, 42, 97, 98, 99, 100, 130, 250, 330}) {
        SCOPED_TRACE(frames);
        Restart();
        AddField(220);
        Shoot("[CameraCapture: ~]");
        Step(frames);
        // Changes the field from outside the timeline while the capture is at one of the frames
        // above.
        TheScene()->ChangeSceneField(220, -1, 0, 0.1f, Color::Black);
        StepSeconds(1);
        // Succeeds when the wait runs out: for the whole limit no preview may open in the new
        // field.
        EXPECT_FALSE(StepUntil([] { return UICameraCapture::Instance() != nullptr; }, 6));
        EXPECT_TRUE(Is(PlayerState::Interactive));
        EXPECT_FALSE(Fade()->IsEnableFade());
    }
}

TEST_F(CameraCaptureTrack, WithoutAPhoneNothingHappens) {
    Enter("components: {FieldController: {playerModelType: None}}");
    // Played directly, as Shoot needs a phone to raise. With none there is no photo, and the
    // player stays Interactive despite the event mode and the next field.
    Play("[CameraCapture: {isEventMode: true, nextSceneNo: 220}]");
    StepSeconds(8);
    EXPECT_FALSE(HasPhoto(0));
    EXPECT_TRUE(Is(PlayerState::Interactive));
}

}  // namespace
