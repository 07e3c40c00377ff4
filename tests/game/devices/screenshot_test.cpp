#include "engine/base/files.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "game/devices/xr/xr_screenshot.h"
#include "tests/game/devices/device_test.h"

namespace {

using namespace Engine;
using Corvalen::EngineLibrary::XR::XRScreenshot;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Quality = Corvalen::ParameterManager::ImageQualityType;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

class Screenshot : public DeviceTest {
protected:
    Screenshot() {
        host.EnableGraphics();
        host.localTime = {2025, 6, 5, 9, 8, 7};
    }

    /// A lens that sees blue, and a red square above the middle and to the right.
    void AddLens(const std::string& settings) {
        Graphics::SetDrawsFrames(false);
        const auto object = Spawn(R"(
children:
  - position: [0.5, 0.5, 2]
    components:
      MeshRenderer: {mesh: Builtin/Quad, material: {shader: Shaders/Unlit, properties: {_Color: "#FF0000"}}}
components:
  Camera: {enabled: false, clearFlags: SolidColor, backgroundColor: "#0000FF"}
  XRScreenshot: {)" + settings + "}");
        lens = object->GetComponent<XRScreenshot>();
        Step();
    }

    AssetRef<Texture2D> Capture() {
        const RoutineHandle capture = StartRoutine(lens->Capture());
        EXPECT_TRUE(StepUntil([&] { return !capture; }, 0.1f));
        return lens->TempCapturedTexture();
    }

    static void ExpectTheScene(const Texture2D& photo) {
        EXPECT_EQ(photo.GetPixel(1100, 700), Red);
        EXPECT_EQ(photo.GetPixel(820, 700), Blue);
        EXPECT_EQ(photo.GetPixel(1100, 380), Blue);
    }

    std::filesystem::path PhotoFile() const { return host.dataFolder / "Test_20250605090807.png"; }

    Ref<XRScreenshot> lens;
};

TEST_F(Screenshot, IsWrittenAsAPictureOfTheSceneAndAnnounced) {
    AddLens("isDeviceSave: true");
    ExpectTheScene(*Capture());
    const Texture2D written(DecodePng(host.files.Read(PhotoFile()).value(), "photo"));
    ASSERT_EQ(written.Size(), Vector2(1920, 1080));
    ExpectTheScene(written);
    EXPECT_THAT(host.scannedMedia, ElementsAre(PhotoFile()));
}

TEST_F(Screenshot, StaysInMemoryUnlessItIsToBeSaved) {
    AddLens("");
    ExpectTheScene(*Capture());
    EXPECT_TRUE(std::filesystem::is_empty(host.dataFolder));
    EXPECT_THAT(host.scannedMedia, IsEmpty());
}

TEST_F(Screenshot, AFailedWriteOrScanGivesOneLineAndKeepsThePhoto) {
    AddLens("isDeviceSave: true");
    host.files.failingStep = FileSystem::Step::Write;
    const auto first = Capture();
    ExpectTheScene(*first);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
    EXPECT_TRUE(std::filesystem::is_empty(host.dataFolder));
    EXPECT_THAT(host.scannedMedia, IsEmpty());

    host.files.failingStep.reset();
    host.failsMediaScan = true;
    const auto second = Capture();
    EXPECT_NE(second, first);
    ExpectTheScene(*second);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot announce")));
}

TEST_F(Screenshot, ItsTextureShrinksOnlyInTheHeadsetViewAndNeverGrows) {
    AddLens("");
    const auto sizeAt = [&](Quality quality) {
        Options().SetImageQuality(quality);
        lens->ResizeRenderTextureIfNeed();
        return Capture()->Size();
    };
    EXPECT_EQ(sizeAt(Quality::High), Vector2(1920, 1080));
    StartRoutine(Xr().ChangeVRMode(true));
    ASSERT_TRUE(StepUntil([] { return Xr().IsVRMode(); }));
    EXPECT_EQ(sizeAt(Quality::MaxHigh), Vector2(640, 360));
    EXPECT_EQ(sizeAt(Quality::High), Vector2(560, 315));
    EXPECT_EQ(sizeAt(Quality::MaxHigh), Vector2(560, 315));
    EXPECT_EQ(lens->TempCapturedTexture()->GetPixel(320, 200), Red);
}

TEST_F(Screenshot, AnInactiveLensHasItsBlitsMadeReadyOnceInTheNextDrawnFrame) {
    const auto gamma = Assets::Load<Material>("Materials/Gamma");
    Step();
    const auto object = Spawn(R"(
active: false
components:
  Camera: {targetTexture: {type: RenderTexture, width: 16, height: 8, samples: 4}}
  XRScreenshot: {screenShotGammaMaterial: Materials/Gamma}
)");
    Step();
    // A plain copy and the gamma step, into the camera's own target.
    EXPECT_EQ(Graphics::LastFrame().rehearsals, 2);
    object->GetComponent<XRScreenshot>()->OnFieldsChanged();
    Step();
    EXPECT_EQ(Graphics::LastFrame().rehearsals, 0);
}

TEST_F(Screenshot, TheLensMaterialBendsWhatThePhoneShows) {
    AddLens("distortionMaterial: Materials/LensDistortion, intensity: 60");
    const auto camera = lens->GetComponent<Camera>();
    camera->SetTargetTexture(MakeAsset<RenderTexture>(1920, 1080));
    camera->Render();
    const auto colorBesideTheSquare = [&](const AssetRef<RenderTexture>& texture) {
        StartRoutine(lens->Capture(texture));
        return lens->TempCapturedTexture()->GetPixel(1580, 700);
    };
    EXPECT_EQ(colorBesideTheSquare(camera->TargetTexture()), Blue);
    EXPECT_EQ(colorBesideTheSquare(lens->GetRenderTexture()), Red);
}

TEST_F(Screenshot, ANegativeIntensityGivesTheLensItsInverseAngle) {
    AddLens("distortionMaterial: Materials/LensDistortion, intensity: -20, intensityY: 0, scale: 2");
    const auto camera = lens->GetComponent<Camera>();
    camera->SetTargetTexture(MakeAsset<RenderTexture>(64, 36));
    camera->Render();
    const auto lensMaterial = Assets::Load<Material>("Materials/LensDistortion");
    const float angle = 32 * Deg2Rad;
    EXPECT_THAT(lensMaterial->GetVector("_Distortion_Amount"),
                IsNear(Vector4(1 / angle, 2 * std::tan(angle / 2), 0.5f, -20), 1e-5f));
    EXPECT_THAT(lensMaterial->GetVector("_Distortion_CenterScale"), IsNear(Vector4(0, 0, 1, 0.0001f), 1e-7f));
}

}  // namespace
