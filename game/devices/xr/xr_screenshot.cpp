/*
 * Draws a camera's picture into a texture that a screen in the scene can show, and reads that
 * texture back as a photo. Start makes the texture if the fields gave none, OnRenderImage passes
 * the camera's image on and, with a distortion material, also fills the texture, and OnPostRender
 * hands the texture to the UI image or quad. Capture turns the camera to the same texture, waits a
 * frame so that there is a picture in it, and then copies the pixels out, optionally to a file.
 */
#include "game/devices/xr/xr_screenshot.h"

#include <fmt/format.h>

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/ui/raw_image.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/devices/xr/xr_manager.h"

namespace Corvalen::EngineLibrary::XR {

using namespace Engine;

namespace {

constexpr glm::ivec2 FlatSize{1920, 1080};
constexpr glm::ivec2 HeadsetSize{640, 360};
constexpr glm::ivec2 SmallHeadsetSize{560, 315};
constexpr int SmallScreenWidth = 1335;
constexpr int Samples = 4;

AssetRef<RenderTexture> MakeTarget(glm::ivec2 size) {
    return MakeAsset<RenderTexture>(size.x, size.y, Samples);
}

}  // namespace

void XRScreenshot::Describe(Fields& fields) {
    fields("distortionMaterial", distortionMaterial);
    fields("screenShotGammaMaterial", screenShotGammaMaterial);
    fields("rawImage", rawImage);
    fields("quad", quad);
    fields("renderTexture", renderTexture);
    fields("intensity", intensity);
    fields("intensityX", intensityX);
    fields("intensityY", intensityY);
    fields("centerX", centerX);
    fields("centerY", centerY);
    fields("scale", scale);
    fields("isDeviceSave", isDeviceSave);
    fields("isGammaCorrection", isGammaCorrection);
}

void XRScreenshot::Start() {
    // A texture set through the fields is kept. The size follows the view at this moment only, so
    // a later switch to the headset view needs ResizeRenderTextureIfNeed.
    if (!renderTexture) renderTexture = MakeTarget(XRManager::Instance().IsVRMode() ? HeadsetSize : FlatSize);
}

void XRScreenshot::OnFieldsChanged() {
    // A camera of a field is made while a fade covers the screen, and mostly waits inactive until the phone is raised:
    // its blits are made ready now, so that the first look through it costs no more than any other.
    const auto camera = GetComponent<Camera>();
    const AssetRef<RenderTexture> view = camera ? camera->TargetTexture() : nullptr;
    // The flag is set only once a view exists, because the exchange is not reached without one. A
    // call that comes before the camera has its target therefore doesn't use up the single
    // warm-up.
    if (!view || std::exchange(isWarmedUp, true)) return;
    Graphics::WarmUpBlit(nullptr, view);
    if (screenShotGammaMaterial) Graphics::WarmUpBlit(screenShotGammaMaterial, view);
}

void XRScreenshot::OnDestroy() {
    if (renderTexture) renderTexture->Release();
}

void XRScreenshot::ResizeRenderTextureIfNeed() {
    if (!XRManager::Instance().IsVRMode() || !renderTexture) return;
    const bool isSmall = Screen::Width() < SmallScreenWidth &&
                         ParameterManager::Instance().GetImageQuality() < ParameterManager::ImageQualityType::MaxHigh;
    const glm::ivec2 size = isSmall ? SmallHeadsetSize : HeadsetSize;
    // Only ever shrinks. On a screen 1280 wide with quality below MaxHigh, 640x360 becomes
    // 560x315, while a 560x315 texture stays as it is when the limit is 640x360.
    if (renderTexture->Width() > size.x || renderTexture->Height() > size.y) renderTexture->SetSize(size.x, size.y);
}

Routine XRScreenshot::Capture() {
    if (const auto camera = GetComponent<Camera>()) {
        camera->SetEnabled(true);
        camera->SetTargetTexture(renderTexture);
    }
    // The camera has to draw once with its new target before there is anything to read.
    co_await NextFrame();
    co_await Capture(renderTexture);
}

Routine XRScreenshot::Capture(AssetRef<RenderTexture> targetRenderTexture) {
    if (!targetRenderTexture) co_return;
    // Each photo gets a new texture, so a reference kept to an earlier photo still shows that one.
    tempCapturedTexture = MakeAsset<Texture2D>(targetRenderTexture->Width(), targetRenderTexture->Height());
    tempCapturedTexture->ReadPixels(*targetRenderTexture);
    if (isDeviceSave) SaveOnDevice();
    // Unless a screen shows it, the photo's own target is seen by nothing once it has been read, and it is as large
    // as the photo.
    if (targetRenderTexture == renderTexture && !rawImage && !quad) renderTexture->Release();
}

void XRScreenshot::SaveOnDevice() const {
    Host& host = Application::GetHost();
    const DateTime now = host.LocalTime();
    // Fixed widths make the names sort by time. Two photos within the same second get the same
    // path.
    const auto path = host.PersistentDataPath() / fmt::format("Test_{:04}{:02}{:02}{:02}{:02}{:02}.png", now.year,
                                                              now.month, now.day, now.hour, now.minute, now.second);
    // Each step depends on the one before: nothing is encoded without a folder, and nothing is
    // announced that was not written.
    if (!host.Files().CreateFolders(path.parent_path()) ||
        !host.Files().Replace(path, tempCapturedTexture->EncodeToPNG()))
        LogError("cannot write the photo " + path.string());
    else if (!ScanMedia(path))
        LogError("cannot announce the photo " + path.string());
}

bool XRScreenshot::ScanMedia(const std::filesystem::path& scanFileName) {
    return Application::GetHost().ScanMedia(scanFileName, "image/png");
}

void XRScreenshot::OnRenderImage(RenderTexture& source, RenderTexture* destination) {
    if (!distortionMaterial) {
        Graphics::Blit(source, destination, isGammaCorrection ? screenShotGammaMaterial.Get() : nullptr);
        return;
    }
    // An intensity of 50 gives 80 degrees, about 1.4 radians. The lower bound of 1 keeps the angle
    // above zero for the division below, and the cap of 160 degrees, reached at 100, keeps the
    // half angle at 80, short of the 90 where the tangent has no bound.
    const float angle = std::min(160.0f, std::max(std::abs(intensity), 1.0f) * 1.6f) * Deg2Rad;
    distortionMaterial->SetVector("_Distortion_CenterScale",
                                  {centerX, centerY, std::max(intensityX, 0.0001f), std::max(intensityY, 0.0001f)});
    // A negative intensity sends the reciprocal of the angle, and its sign still reaches the
    // shader in the last component. The scale is sent inverted, so it must not be zero.
    distortionMaterial->SetVector("_Distortion_Amount",
                                  {intensity >= 0 ? angle : 1 / angle, 2 * std::tan(angle / 2), 1 / scale, intensity});
    // Only the texture gets the distorted picture; the destination below gets the source
    // unchanged.
    if (renderTexture) Graphics::Blit(source, renderTexture.Get(), distortionMaterial.Get());
    Graphics::Blit(source, destination);
}

void XRScreenshot::OnPostRender() {
    if (!renderTexture) return;
    if (rawImage && rawImage->GetTexture() != renderTexture) rawImage->SetTexture(renderTexture);
    // Set after every render, so a quad given later through SetQuadObject picks the texture up at
    // the next one.
    if (const AssetRef<Material> material = quad ? quad->GetMaterial() : nullptr)
        material->SetMainTexture(renderTexture);
}

}  // namespace Corvalen::EngineLibrary::XR
