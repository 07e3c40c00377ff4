#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/image.h"
#include "engine/xr/headset.h"
#include "engine/xr/xr_loader.h"
#include "game/core/pause_manager.h"
#include "game/menus/generic_pop_up.h"
#include "tests/game/devices/device_test.h"

namespace {

using namespace Engine;
using namespace Corvalen;

class HeadsetView : public DeviceTest {
protected:
    void TouchSwitch() { Touch(Overlay()->SwitchVRButton()->GetGameObject()); }
    [[nodiscard]] bool SwitchEnds() {
        return StepUntil([] { return !Xr().IsChangingVRMode(); }, 3);
    }
    /// Runs a whole switch and gives what it reported.
    std::optional<XRManager::ErrorCode> Switch(bool enable) {
        std::optional<XRManager::ErrorCode> result;
        StartRoutine(Xr().ChangeVRMode(enable, [&](XRManager::ErrorCode code) { result = code; }));
        EXPECT_TRUE(SwitchEnds());
        return result;
    }
    static float CoverAlpha() {
        const auto cover = Overlay()->ScreenImage();
        return cover->GetGameObject()->ActiveSelf() ? cover->GetColor().a : 0;
    }
};

TEST_F(HeadsetView, SwitchesOnAndOffBehindItsCover) {
    EnterIn(PlayMode::Gyro);
    const auto rig = Xr().CameraController()->CardboadMainCamera();
    for (const bool isStereo : {true, false}) {
        TouchSwitch();
        const double start = Time::Now();
        ASSERT_TRUE(StepUntil([&] { return rig->LeftCamera()->Enabled() == isStereo; }, 1));
        EXPECT_NEAR(Time::Now() - start, 0.33, 0.04);
        EXPECT_EQ(rig->RightCamera()->Enabled(), isStereo);
        EXPECT_NE(rig->NoVRCamera()->Enabled(), isStereo);
        EXPECT_EQ(CoverAlpha(), 1);
        StepSeconds(0.25f);
        EXPECT_EQ(CoverAlpha(), 1);
        EXPECT_NE(Xr().IsVRMode(), isStereo);

        ASSERT_TRUE(SwitchEnds());
        EXPECT_NEAR(Time::Now() - start, 1.13, 0.06);
        EXPECT_EQ(Xr().IsVRMode(), isStereo);
        EXPECT_EQ(CoverAlpha(), 0);
    }
    EXPECT_EQ(rig->RightCamera()->ResolutionScale(), Options().VREyeTextureResolutionScale());
    EXPECT_EQ(rig->NoVRCamera()->FieldOfView(), 50);
}

TEST_F(HeadsetView, ASecondTouchOfTheSwitchIsIgnored) {
    EnterIn(PlayMode::Gyro);
    TouchSwitch();
    StepSeconds(0.9f);
    TouchSwitch();
    StepSeconds(0.3f);
    EXPECT_FALSE(Xr().IsChangingVRMode());
    EXPECT_TRUE(Xr().IsVRMode());
    StepSeconds(0.3f);
    EXPECT_EQ(CoverAlpha(), 0);
}

TEST_F(HeadsetView, ASwitchWaitsOutAPauseAndEndsWithItsScene) {
    EnterIn(PlayMode::Gyro);
    OpenPauseMenu();
    TouchSwitch();
    StepSeconds(2);
    EXPECT_FALSE(Viewer::IsVRViewEnabled());
    ClosePauseMenu();
    ASSERT_TRUE(StepUntil(Viewer::IsVRViewEnabled, 1));

    Destroy(Find("Playing"));
    Step(2);
    EXPECT_FALSE(Xr().IsChangingVRMode());
    // As the title does, which has no overlay.
    EXPECT_EQ(Switch(false), XRManager::ErrorCode::Success);
    EXPECT_FALSE(Viewer::IsVRViewEnabled());
}

TEST_F(HeadsetView, ShowsEachEyeItsOwnPicture) {
    host.EnableGraphics();
    Restart();
    Graphics::SetDrawsFrames(false);
    EnterIn(PlayMode::VR, R"(
children:
  - position: [0, 1.6, 0.55]
    scale: 0.04
    components:
      MeshRenderer: {mesh: Builtin/Quad, material: {shader: Shaders/Unlit, properties: {_Color: "#FF00FF"}}})");
    const auto screen = Graphics::CaptureScreen();
    const auto middleOfMark = [&](int from, int to) {
        std::vector<int> columns;
        for (int x = from; x < to; ++x)
            if (screen->GetPixel(x, 488) == Color{1, 0, 1, 1}) columns.push_back(x - from);
        return columns.empty() ? 0 : (columns.front() + columns.back()) / 2;
    };
    // Each eye is 3 cm off a mark that is 60 cm away.
    EXPECT_NEAR(middleOfMark(0, 640), 320 + 39, 3);
    EXPECT_NEAR(middleOfMark(640, 1280), 320 - 39, 3);
}

TEST_F(HeadsetView, OnOculusItStartsAndStopsTheLoader) {
    UseDevice(Device::Oculus);
    EnterIn(PlayMode::VR);
    const XRLoaderManager& loaders = XRLoaderManager::Instance();
    EXPECT_TRUE(Xr().IsVRMode());
    EXPECT_TRUE(loaders.AreSubsystemsRunning());
    EXPECT_EQ(HeadsetRuntime::Instance().foveationLevel, HeadsetRuntime::FoveationLevel::High);
    EXPECT_FALSE(Overlay());

    EXPECT_EQ(Switch(false), XRManager::ErrorCode::Success);
    EXPECT_FALSE(Xr().IsVRMode());
    EXPECT_FALSE(loaders.IsInitializationComplete());
    EXPECT_EQ(Camera::Main()->FieldOfView(), 40);
    EXPECT_EQ(Xr().TargetDevice(), Device::Oculus);

    Switch(true);
    EXPECT_TRUE(loaders.AreSubsystemsRunning());
}

TEST_F(HeadsetView, NeverComesOnInTheDesktopEdition) {
    UseDevice(Device::Standalone);
    EXPECT_EQ(Switch(true), XRManager::ErrorCode::Success);
    EXPECT_FALSE(Xr().IsVRMode());
}

TEST_F(HeadsetView, TheConnectCheckAsksUntilTheHeadsetIsBack) {
    UseDevice(Device::Oculus);
    EnterIn(PlayMode::VR);
    const auto pause = EngineLibrary::PauseManager::Instance();
    pause->SetConnectCheckWindowCanvasTransform(Find("FrontCanvas")->GetTransform());
    const auto answer = [&] {
        StepSeconds(1.5f);
        const auto popUp = FindObjectOfType<GenericPopUp>();
        ASSERT_TRUE(popUp);
        EXPECT_EQ(Time::TimeScale(), 0);
        EXPECT_FALSE(Xr().IsVRMode());
        Touch(popUp->OKButton()->GetGameObject());
    };

    host.xrLoaderName = "";
    OpenPauseMenu();
    StartRoutine(pause->StartConnectCheckWindow());
    answer();
    StepSeconds(1.5f);
    host.xrLoaderName = "Oculus Loader";
    answer();

    ASSERT_TRUE(StepUntil([&] { return !pause->IsConnectCheck(); }, 3));
    EXPECT_TRUE(Xr().IsVRMode());
    EXPECT_FALSE(pause->IsPause());
    EXPECT_FALSE(pause->GetPauseMenuWindow());
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
