#pragma once

#include "engine/assets/asset.h"
#include "game/menus/ui_stick_2d.h"

namespace Engine {
class Animator;
class RawImage;
class Texture;
}  // namespace Engine

namespace Corvalen {

/// The panel that shows a photo. There is one at a time, and swipes do not turn the view while it exists.
class UICameraCapture : public UIStick2D {
public:
    static constexpr char messagePrefPath[] = "Prefabs/PhoneMessage/UICameraCapture";

    /// Empty from `Create` until the panel has loaded, and after `Destroy`.
    static Engine::Ref<UICameraCapture> Instance();
    /// Destroys any open panel and starts loading a new one.
    static void Create(const Engine::Ref<Engine::Transform>& parent, Engine::AssetRef<Engine::Texture> texture);

    void Describe(Engine::Fields& fields) override;

    void Initialize(Engine::AssetRef<Engine::Texture> texture);
    void OpenCaptureImage();
    /// The pause menu cannot open meanwhile.
    Engine::Routine CloseCaptureImage();
    void Destroy();

private:
    Engine::Ref<Engine::RawImage> captureImage;
    float vrPosYOffset = -0.1f;
    Engine::Ref<Engine::Animator> animator;
};

}  // namespace Corvalen
