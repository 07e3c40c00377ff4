#include "engine/render/camera.h"
#include "game/core/parameters/platform_parameter.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/devices/xr/cardboard_camera_settings.h"
#include "tests/game/devices/device_test.h"

namespace {

using namespace Engine;
using namespace Corvalen::EngineLibrary;

constexpr Vector2 Middle{640, 360};

class TheView : public DeviceTest {
protected:
    void Swipe(std::initializer_list<Vector2> moves) { Drag(MouseButton::Left, Middle, moves); }

    void HoldStick(PadAxis axis, float value, float seconds) {
        host.SetPadAxis(axis, value);
        StepSeconds(seconds);
        host.SetPadAxis(axis, 0);
        Step();
    }
};

TEST_F(TheView, FollowsTheHeadAndNoSwipeOrStickOutsideSwipeMode) {
    for (const auto& [device, mode] :
         {std::pair{Device::Cardboard, PlayMode::Gyro}, std::pair{Device::Cardboard, PlayMode::VR},
          std::pair{Device::Oculus, PlayMode::VR}}) {
        SCOPED_TRACE(testing::Message() << EnumName(device) << " " << EnumName(mode));
        UseDevice(device);
        EnterIn(mode);
        Drag(MouseButton::Right, Middle, {{240, 80}});
        EXPECT_THAT(View(), Faces(30, -10));
        host.SetKey(KeyCode::LeftArrow, true);
        Step(60);
        host.SetKey(KeyCode::LeftArrow, false);
        Swipe({{200, 200}});
        HoldStick(PadAxis::RightX, 1, 0.2f);
        EXPECT_THAT(View(), Faces(-30, -10));
        EXPECT_THAT(Camera::Main()->GetTransform()->Forward(), IsNear(ThePlayer()->MainCameraRoot()->Forward(), 1e-4f));

        Xr().Recenter();
        EXPECT_THAT(View(), Faces(0, -10));
    }
}

TEST_F(TheView, ASwipeDragsTheSceneryAndTheHeadTurnsNothing) {
    EnterIn(PlayMode::Swipe);
    Swipe({{-100, 0}, {-100, 100}});
    EXPECT_THAT(View(), Faces(14, 7));
    Swipe({{0, -300}});
    EXPECT_THAT(View(), Faces(14, -14));
    Drag(MouseButton::Right, Middle, {{240, 80}});
    EXPECT_THAT(View(), Faces(14, -14));
}

TEST_F(TheView, ASwipeStopsAtThePitchLimitsHoweverLongOrFast) {
    EnterIn(PlayMode::Swipe);
    // 5143 pixels are a whole turn.
    Swipe({{0, 5143}});
    EXPECT_THAT(View(), Faces(0, 70));
    Swipe({{0, -900}, {0, -900}, {0, -900}, {0, -900}});
    EXPECT_THAT(View(), Faces(0, -80));
    Swipe({{0, -100}});
    EXPECT_THAT(View(), Faces(0, -80));
    // What was dragged past a limit need not be dragged back.
    Swipe({{0, 9000}, {0, -100}});
    EXPECT_THAT(View(), Faces(0, 63));
}

TEST_F(TheView, ASwipeFromAMenuButtonOrUnderAPanelTurnsNothing) {
    EnterIn(PlayMode::Swipe);
    const auto button = SpawnTemplate("Prefabs/UI/Button", Find("FrontCanvas")->GetTransform());
    Step();
    Swipe({{300, 0}, {100, 0}});
    EXPECT_THAT(View(), Faces(0, 0));
    Destroy(button);

    const auto panel = Spawn("components: {UIStick2D: }");
    host.MoveMouse(Middle);
    host.SetMouseButton(MouseButton::Left, true);
    Step();
    host.MoveMouse({100, 100});
    Step();
    // Nor does the view jump when the panel closes under the finger.
    Destroy(panel);
    Step();
    host.MoveMouse({110, 100});
    Step();
    host.SetMouseButton(MouseButton::Left, false);
    Step();
    EXPECT_THAT(View(), Faces(0, 0));

    Swipe({{-100, 0}});
    EXPECT_THAT(View(), Faces(7, 0));
}

TEST_F(TheView, OnAConsoleTheRightStickTurnsItAtAnyFrameRate) {
    for (const auto& [device, fps] : {std::pair{Device::PS4, 30}, std::pair{Device::Switch, 144}}) {
        SCOPED_TRACE(EnumName(device));
        host.frameTime = 1.0f / fps;
        UseDevice(device);
        EnterIn(PlayMode::Gyro);
        EXPECT_FALSE(Overlay());
        HoldStick(PadAxis::RightX, 1, 1);
        EXPECT_THAT(View(), Faces(100, 0));
        HoldStick(PadAxis::RightX, 1, 1);
        HoldStick(PadAxis::RightY, 1, 2);
        EXPECT_THAT(View(), Faces(-160, -85));
        HoldStick(PadAxis::RightY, -1, 2);
        HoldStick(PadAxis::RightX, 0.25f, 1);
        EXPECT_THAT(View(), Faces(-160, 70));
    }
}

TEST_F(TheView, IsWidenedOnlyOnScreensTallerThanSixteenByNine) {
    struct Case {
        glm::ivec2 screen;
        float authored, widened;
    };
    for (const Case& c : {Case{{1920, 1080}, 40, 40}, Case{{2048, 1536}, 40, 50}, Case{{2048, 1536}, 35, 46.67f}}) {
        host.screenSize = c.screen;
        const auto rig = Spawn("components: {Camera: , CardboardCameraSettings: }");
        const auto camera = rig->GetComponent<Camera>();
        const auto settings = rig->GetComponent<Platform::CardboardCameraSettings>();
        camera->SetFieldOfView(c.authored);
        Step();
        EXPECT_NEAR(camera->FieldOfView(), c.widened, 0.01f);
        settings->SetDefaultFoV();
        EXPECT_EQ(camera->FieldOfView(), c.authored);
        settings->SetNewFoV();
        EXPECT_NEAR(camera->FieldOfView(), c.widened, 0.01f);
    }
}

TEST_F(TheView, EachDeviceHasItsOwnObjectScaleAndEyeHeight) {
    using Corvalen::Parameter::PlatformParameter;
    for (const auto& [device, scale, height] :
         {std::tuple{Device::Cardboard, 1.5f, 1.5f}, std::tuple{Device::Oculus, 1.2f, 1.2f}}) {
        UseDevice(device);
        EnterIn(PlayMode::VR);
        EXPECT_EQ(PlatformParameter::GetObjectScale() * PlatformParameter::GetVRScale(), scale);
        EXPECT_NEAR(ThePlayer()->MainCameraRoot()->Position().y, height, 1e-4f);
    }
}

TEST_F(TheView, WithoutItsRigTheRunEndsWithOneLine) {
    Assets::Remove(XR::XRCameraController::CARDBOARD_CAMERA_PREFAB);
    AddField(210);
    RunValues().SetCurrentSceneNo(210);
    Common::GameSceneManager::Instance()->ChangeScene(Common::GameSceneType::PLAYING);
    ASSERT_TRUE(StepUntil(Application::IsQuitRequested, 5));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("XRCardboardCamera")));
}

}  // namespace
