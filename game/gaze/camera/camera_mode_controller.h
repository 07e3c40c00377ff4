#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class Animator;
class Camera;
class SpriteRenderer;
class Texture2D;
}  // namespace Engine

namespace Corvalen::EngineLibrary::XR {
class XRScreenshot;
}

namespace Corvalen {

/// The parts of the camera mode's view, on an object that stands ahead of the eyes.
class UICameraModeController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Engine::Transform>& PhoneFrameTransform() const { return phoneFrameTransform; }
    const Engine::Ref<Engine::Animator>& FocusAnimator() const { return focusAnimator; }
    const Engine::Ref<Engine::SpriteRenderer>& FocusSprite() const { return focusSprite; }

private:
    Engine::Ref<Engine::Transform> phoneFrameTransform;
    Engine::Ref<Engine::Animator> focusAnimator;  ///< With the states "Default" and "Focus".
    Engine::Ref<Engine::SpriteRenderer> focusSprite;
};

/// The 2D camera on the player rig: the phone frame, the focus marker and the camera that takes the picture.
class CameraModeController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Engine::Camera>& CaptureCamera() const { return captureCamera; }
    const Engine::AssetRef<Engine::Texture2D>& CapturedTexture() const { return capturedTexture; }

    /// Shows the phone frame, unless the headset view is on.
    void SetFrame();
    /// Shows or hides the focus marker.
    void SetFocusActive(bool enable);
    /// Shows or hides frame and marker together.
    void SetEnableUICameraFocus(bool enable);
    /// Whether the marker has found a subject.
    void SetFocus(bool enable);
    /// `zPos` is the distance from the eyes.
    void SetFocusZScale(float zPos, float scale);
    void ResetFocusZScale();

    /// Draws the view once and leaves it in `CapturedTexture`.
    Engine::Routine Capture();

protected:
    void Awake() override;
    void Update() override;

private:
    float UIDepth() const;

    Engine::Ref<UICameraModeController> uiCameraController;
    Engine::Ref<Engine::Camera> captureCamera;
    float nonVrModeFrameScale = 0.3f;
    float vrModeFocusScale = 0.05f;
    float vrModeFocusZ = -0.25f;

    Engine::AssetRef<Engine::Texture2D> capturedTexture;
    Engine::Ref<EngineLibrary::XR::XRScreenshot> screenshotObject;
    Engine::Vector3 defaultFocusLocalPosition{};
    Engine::Vector3 defaultFocusLocalScale{1};
};

}  // namespace Corvalen
