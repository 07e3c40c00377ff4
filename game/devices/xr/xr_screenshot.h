#pragma once

#include <filesystem>

#include "engine/render/camera.h"

namespace Engine {
class Material;
class RawImage;
class Renderer;
}  // namespace Engine

namespace Corvalen::EngineLibrary::XR {

/// Sits on the phone's camera: owns the texture that its screen shows, and takes photos of it.
class XRScreenshot : public Engine::Component, public Engine::IImageStep, public Engine::IPostRender {
public:
    void Describe(Engine::Fields& fields) override;
    /// Has the blits into its camera's target made ready in the next drawn frame.
    void OnFieldsChanged() override;

    const Engine::AssetRef<Engine::RenderTexture>& GetRenderTexture() const { return renderTexture; }
    /// The last photo.
    const Engine::AssetRef<Engine::Texture2D>& TempCapturedTexture() const { return tempCapturedTexture; }
    const Engine::Ref<Engine::Renderer>& QuadObject() const { return quad; }
    void SetQuadObject(Engine::Ref<Engine::Renderer> value) { quad = std::move(value); }
    bool IsGammaCorrection() const { return isGammaCorrection; }
    void SetIsGammaCorrection(bool value) { isGammaCorrection = value; }

    /// In the headset view, shrinks a texture that is larger than needed. What it showed is lost.
    void ResizeRenderTextureIfNeed();

    /// Points the object's camera at the texture, gives it a frame, and captures that.
    Engine::Routine Capture();
    /// A photo that cannot be written or announced gives one error line, and is kept in memory all the same. The
    /// texture's memory goes once it has been read, when it is this component's own and no screen shows it.
    Engine::Routine Capture(Engine::AssetRef<Engine::RenderTexture> targetRenderTexture);
    static bool ScanMedia(const std::filesystem::path& scanFileName);

    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture* destination) override;
    void OnPostRender() override;

private:
    void Start() override;
    void OnDestroy() override;

    void SaveOnDevice() const;

    Engine::AssetRef<Engine::Material> distortionMaterial;
    Engine::AssetRef<Engine::Material> screenShotGammaMaterial;
    Engine::Ref<Engine::RawImage> rawImage;
    Engine::Ref<Engine::Renderer> quad;
    Engine::AssetRef<Engine::RenderTexture> renderTexture;
    float intensity = 0;
    float intensityX = 1;
    float intensityY = 1;
    float centerX = 0;
    float centerY = 0;
    float scale = 1;
    bool isDeviceSave = false;
    bool isGammaCorrection = false;
    bool isWarmedUp = false;

    Engine::AssetRef<Engine::Texture2D> tempCapturedTexture;
};

}  // namespace Corvalen::EngineLibrary::XR
