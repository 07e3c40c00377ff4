/*
 * Follows the phone camera through its whole course: gaze raises it, a look at a subject takes the
 * photo, a preview shows it, and the cancel object puts it away. Raise and PutAway carry out the
 * two ends, and the tests check what lies between or breaks in, such as a change of field, a
 * switch of view or leaving for the title. The state they watch is shared between the player, the
 * phone, the preview and the pause manager. The last test covers FollowCamera alone.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/raw_image.h"
#include "game/core/capture_texture_manager.h"
#include "game/core/pause_manager.h"
#include "game/devices/xr/xr_manager.h"
#include "game/devices/xr/xr_screenshot.h"
#include "game/gaze/camera/camera_cancel_action_component.h"
#include "game/gaze/camera/camera_mode_controller.h"
#include "game/gaze/camera/to_camera_mode_action_component.h"
#include "game/gaze/camera/ui_camera_capture.h"
#include "game/gaze/follow_camera.h"
#include "game/playing/subtitles_controller.h"
#include "tests/game/gaze/gaze_test.h"

namespace {

using namespace Engine;
using namespace Corvalen;
using Mode = ParameterManager::PlayModeType;
using EngineLibrary::CaptureTextureManager;
using EngineLibrary::PauseManager;

// Apple is plain red and unlit, so a pixel of the photo can be recognised by colour whatever the
// light. The children list stands last, so that a field can add further children after it.
constexpr char Subjects[] = R"(
children:
  - name: Apple
    template: Prefabs/Gaze/Subject
    position: [2, 1.6, 4]
    with: {timeline: Snap}
    components:
      MeshRenderer: {mesh: Builtin/Sphere, material: {type: Material, shader: Shaders/Unlit, properties: {_Color: "#FF0000"}}}
  - {name: Bell, template: Prefabs/Gaze/Target, position: [-2, 1.5, 4], with: {actions: [timelineComponent: CountC]}}
)";

/// A field for a sitting player, with its own phone.
std::string SeatedField(std::string_view phoneTemplate) {
    // Doubled braces come out of fmt as single ones, and the two empty pairs take Subjects and the
    // phone's template. The lines after Subjects continue its children list, so their indentation
    // has to match.
    return fmt::format(R"(
with: {{body: Sit}}
components: {{FieldController: {{phoneCameraComponent: PhoneTarget, onlyInteractiveObject: [Bell]}}}}
{}
  - {{name: PhoneTarget, template: {}, position: [0.6, 0.5, 0.8]}}
  - {{name: PhoneCancel, template: Prefabs/Gaze/PhoneCancel, position: [0, 1.13, 0]}})",
                       Subjects, phoneTemplate);
}

class PhoneCamera : public GazeTest {
protected:
    void Prepare() override {
        GazeTest::Prepare();
        // A timeline that a test adds later under the same name takes the place of this one.
        AddTimeline("Snap", "[CameraCapture: {zoomRate: 2}]");
    }

    static Ref<ModelController::ToCameraModeActionComponent> Phone() { return TheField()->PhoneCameraComponent(); }

    // The phone is a different object in each kind of field, so it is given a fixed name for the
    // gaze to find. The result is false when gaze does not react or camera mode does not begin;
    // the extra second lets the phone settle.
    [[nodiscard]] bool Raise() {
        Phone()->GetGameObject()->SetName("ThePhone");
        if (!Dwell("ThePhone") || !StepUntil([] { return ThePlayer()->PlayerState() == PlayerState::CameraMode; }))
            return false;
        StepSeconds(1);
        return true;
    }

    // The cancel object also depends on the phone, so it too is named just before it is looked at.
    [[nodiscard]] bool PutAway() {
        Phone()->CameraCancelObject()->GetGameObject()->SetName("TheCancel");
        return Decide("TheCancel");
    }
};

struct PhoneCase {
    const char* name;
    const char* fieldPhone;  ///< Null for the one in the standing player's hand.
};

class EveryPhone : public PhoneCamera, public testing::WithParamInterface<std::tuple<Mode, PhoneCase>> {
protected:
    // The test reads pixels of the photo, so graphics must be on before the field is entered.
    EveryPhone() { host.EnableGraphics(); }
};

// Three modes with three phones make nine runs, with names such as VRInHand.
INSTANTIATE_TEST_SUITE_P(
    Gaze, EveryPhone,
    testing::Combine(testing::Values(Mode::VR, Mode::Gyro, Mode::Swipe),
                     testing::Values(PhoneCase{"InHand", nullptr}, PhoneCase{"Seated", "Prefabs/Gaze/PhoneTarget"},
                                     PhoneCase{"Floating", "Prefabs/Gaze/PhoneTarget3D"})),
    [](const auto& info) { return std::string(EnumName(std::get<0>(info.param))) + std::get<1>(info.param).name; });

TEST_P(EveryPhone, ComesUpTakesAPhotoOfTheSubjectPreviewsItAndGoesAway) {
    const auto [mode, phone] = GetParam();
    // Ordinary frames need not be drawn; the photo is still rendered, as its pixels are checked
    // below.
    Graphics::SetDrawsFrames(false);
    Options().SetPlayMode(mode);
    Enter(phone.fieldPhone ? SeatedField(phone.fieldPhone) : Subjects);
    const Vector3 restingPlace = Phone()->GetTransform()->Position();
    // Apple reacts only while the camera is up and Bell only while it is not, so both are tried on
    // either side of Raise and PutAway.
    EXPECT_FALSE(Dwell("Apple"));

    ASSERT_TRUE(Raise());
    EXPECT_EQ(ThePlayer()->IsCameraMode(), Phone()->Is2DCamera());
    EXPECT_FALSE(Dwell("Bell"));
    const auto lens = Find<Camera>(Phone()->Is2DCamera() ? "CaptureCamera" : "Lens");
    // Snap zooms in for the photo, and afterwards the lens must be back at this value.
    const float fieldOfView = lens->FieldOfView();
    LookAt("Apple");
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(UICameraCapture::Instance()); }, 6));

    const AssetRef<Texture2D> photo = Phone()->CapturedTexture();
    // Takes x as a fraction of the width and reads the middle row: in a photo 1000 pixels wide,
    // 0.5 is column 500.
    const auto isApple = [&](float x) {
        const Color color = photo->GetPixel(static_cast<int>(x * photo->Width()), photo->Height() / 2);
        return color.r > 0.9f && color.g < 0.1f;
    };
    EXPECT_TRUE(isApple(0.5f));
    EXPECT_TRUE(isApple(0.65f)) << "only the zoom makes it reach so far";
    EXPECT_FALSE(isApple(0.9f));
    EXPECT_EQ(CaptureTextureManager::Instance()->GetTexture(0), photo);
    EXPECT_FALSE(lens->GetComponent<EngineLibrary::XR::XRScreenshot>()->GetRenderTexture()->HoldsMemory())
        << "the photo's target, as large as the photo, once it has been read";
    EXPECT_EQ(UICameraCapture::Instance()->GetComponentInChildren<RawImage>()->GetTexture(), photo);
    EXPECT_EQ(lens->FieldOfView(), fieldOfView);

    // Once the action ends the preview is gone, but the phone stays up, ready for another photo.
    ASSERT_TRUE(StepUntil([] { return !IsDeciding(); }));
    EXPECT_FALSE(UICameraCapture::Instance());
    EXPECT_EQ(ThePlayer()->PlayerState(), PlayerState::CameraMode);

    ASSERT_TRUE(PutAway());
    EXPECT_FALSE(ThePlayer()->IsCameraMode());
    EXPECT_TRUE(Phone()->PhoneModel()->ActiveInHierarchy());
    EXPECT_THAT(Phone()->GetTransform()->Position(), IsNear(restingPlace, 0.02f));
    EXPECT_TRUE(Decide("Bell"));
}

TEST_F(PhoneCamera, VoicesTakeTurnsAndTheLessonIsGivenOnce) {
    Enter(Subjects);
    RunValues().SetUserActionValue("IsPlayTutorial", 1);
    // The stored number names the next voice and wraps round after three: 1, 2, then 0. The lesson
    // belongs to the first round only.
    for (const auto [nextVoice, isLesson] : {std::pair(1, true), {2, false}, {0, false}}) {
        ASSERT_TRUE(Raise());
        EXPECT_EQ(Value("camera_start_voice"), nextVoice);
        EXPECT_EQ(Player::SubtitlesController::Instance()->IsView(), isLesson);
        ASSERT_TRUE(PutAway());
        EXPECT_EQ(ThePlayer()->ActionState(), ActionState::None);
    }
}

TEST_F(PhoneCamera, CameraActionThatChangesTheFieldLeavesThePhoneReadyThere) {
    // The field changes in two ways: as part of a photo in event mode, and by a plain scene change
    // without any photo.
    for (const char* clips :
         {"[CameraCapture: {isEventMode: true, nextSceneNo: 220}]", "[SceneChange: {nextSceneNo: 220}]"}) {
        SCOPED_TRACE(clips);
        Restart();
        AddTimeline("Snap", clips);
        // A is counted on arrival and B three seconds later. If the reticle came back before the
        // event was over, B would still be 0 at the check below.
        AddTimeline("Arrive", fmt::format("[{}, Wait: {{length: 3}}, {}]", Count("A"), Count("B")));
        AddField(220, fmt::format(R"(
components: {{FieldController: {{firstEventAction: [First]}}}}
{}
  - {{name: First, template: Prefabs/Gaze/FirstEvent, with: {{timeline: Arrive}}}})",
                                  Subjects));
        Enter(Subjects);
        ASSERT_TRUE(Raise());
        ASSERT_TRUE(Dwell("Apple"));
        ASSERT_TRUE(StepUntil([] { return Value("A") == 1; }));
        ASSERT_TRUE(StepUntil([] { return Reticle()->IsAvailable(); }));
        EXPECT_EQ(Value("B"), 1) << "gaze stays off during the first event";
        EXPECT_FALSE(ThePlayer()->IsCameraMode());
        EXPECT_TRUE(Decide("Bell"));
        EXPECT_TRUE(Raise());
        EXPECT_TRUE(PutAway());
    }
}

TEST_F(PhoneCamera, SecondPreviewReplacesTheFirstAndClosingNoneDoesNothing) {
    Enter(Subjects);
    StartRoutine(Phone()->SetStickCamera(true));
    // No preview is open yet, so closing must pass without effect and leave camera mode off.
    StartRoutine(Phone()->CloseCapturePreview());
    EXPECT_FALSE(ThePlayer()->IsCameraMode());
    for (int i = 0; i < 2; ++i) {
        // The second round opens a preview while the first is still there, and exactly one must
        // remain.
        StartRoutine(Phone()->OpenCapturePreview(MakeAsset<Texture2D>(4, 4), Color::Black, 0.1f, 0.1f));
        StepSeconds(3);
        EXPECT_EQ(FindObjectsOfType<UICameraCapture>().size(), 1u);
    }
    StartRoutine(Phone()->CloseCapturePreview());
    // A few frames into the closing, pausing is still locked. It must be free again once the
    // closing is done.
    Step(3);
    EXPECT_FALSE(PauseManager::Instance()->PauseEnable());
    StepSeconds(1);
    EXPECT_TRUE(PauseManager::Instance()->PauseEnable());
    EXPECT_FALSE(PauseManager::Instance()->IsExistStick2D());
}

TEST_F(PhoneCamera, FrameAndMarkerFollowASwitchOfTheView) {
    Options().SetPlayMode(Mode::VR);
    Enter(Subjects);
    ASSERT_TRUE(Raise());
    const auto view = FindObjectOfType<UICameraModeController>();
    // The view is switched while the phone is up, first to the flat screen and then to the
    // headset.
    for (const bool isHeadset : {false, true}) {
        const RoutineHandle change = StartRoutine(EngineLibrary::XR::XRManager::Instance().ChangeVRMode(isHeadset));
        ASSERT_TRUE(StepUntil([&] { return !change.IsRunning(); }));
        // One more frame after the change has finished lets the view follow it.
        Step();
        EXPECT_EQ(view->PhoneFrameTransform()->GetGameObject()->ActiveSelf(), !isHeadset);
        // The marker has the scale 0.05 in the headset, and must have another on the flat screen.
        EXPECT_EQ(view->FocusSprite()->GetTransform()->LocalScale().x == 0.05f, isHeadset);
    }
}

TEST_F(PhoneCamera, LeavingForTheTitleWhileItComesUpAbandonsTheCamera) {
    Enter(Subjects);
    ASSERT_TRUE(Dwell("PhoneTarget"));
    // Long enough for the phone to be on its way up, but not for camera mode to have begun.
    StepSeconds(1.2f);
    OpenPauseMenu();
    LeaveForTitle();
    bool isCameraUp = false;
    // Looks at every step, as the camera might come up for a moment and be gone by the end. A
    // missing player means that the field has been left.
    ASSERT_TRUE(StepUntil([&] {
        if (!ThePlayer()) return true;
        isCameraUp |= ThePlayer()->IsCameraMode() || ThePlayer()->PlayerState() == PlayerState::CameraMode;
        return false;
    }));
    EXPECT_FALSE(isCameraUp) << "the camera came up while the title was on its way";
}

TEST_F(GazeTest, FollowerEasesSticksAndKeepsOffTheFloor) {
    Enter(
        "children: [{name: Sign, components: {FollowCamera: {isStartFollow: true, isStick: true, isOnceStick: true, "
        "zDistance: 2}}}]");
    const auto follower = Find<FollowCamera>("Sign");
    const Vector3 eyes = ThePlayer()->MainCameraRoot()->Position();
    const auto offset = [&] { return follower->GetTransform()->Position() - eyes; };
    // isOnceStick uses up the stick at the start, so from here the follower eases towards its
    // place.
    EXPECT_FALSE(follower->IsStick());

    TurnHead(90, 0);
    // After ten frames it is only part of the way: x lies between 0.5 and 1.2 of the full 2, and
    // it has turned about 9 of the 90 degrees.
    Step(10);
    EXPECT_THAT(offset().x, testing::AllOf(testing::Gt(0.5f), testing::Lt(1.2f)));
    EXPECT_NEAR(follower->GetTransform()->EulerAngles().y, 9, 1);
    StepSeconds(3);
    EXPECT_THAT(offset(), IsNear(Vector3(2, 0, 0), 0.01f));

    // With the head pitched by 60 degrees, a follower on the line of sight would be 2 * cos 60 = 1
    // ahead and about 1.73 off eye level. These two settings keep it level, upright and the full 2
    // ahead.
    follower->SetKeepDistance(true);
    follower->SetLimitRotationXZ(true);
    TurnHead(0, 60);
    // Puts it in place at once, so no frames are stepped before the check.
    follower->ResetPosition();
    EXPECT_THAT(offset(), IsNear(Vector3(0, 0, 2), 0.01f));
    EXPECT_THAT(follower->GetTransform()->Up(), IsNear(UpAxis, 0.01f));
}

}  // namespace
