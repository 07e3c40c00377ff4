#pragma once

#include "engine/scene/component.h"

/// The plug-in for a phone in a viewer: two eye views side by side, and an overlay on top of them.
namespace Engine {

class Button;
class Camera;
class Image;

namespace Viewer {

/// The choice outlasts scene loads.
bool IsVRViewEnabled();
void SetVRViewEnabled(bool enabled);

}  // namespace Viewer

/// Holds the three cameras of a viewer rig and enables either the single view or the two eyes.
class ViewerMainCamera final : public Component {
public:
    void Describe(Fields& fields) override;

    const Ref<Camera>& NoVRCamera() const { return noVRCamera; }
    const Ref<Camera>& LeftCamera() const { return leftCamera; }
    const Ref<Camera>& RightCamera() const { return rightCamera; }

    /// Sets how many pixels each eye draws, relative to its half of the screen, and with how many samples.
    void SetupRenderTexture(float scale, int samples);
    void ShowView(bool isStereo);

private:
    void OnEnable() override;

    Ref<Camera> noVRCamera;
    Ref<Camera> leftCamera;
    Ref<Camera> rightCamera;
};

class ViewerOverlay final : public Component {
public:
    /// Empty in a scene without an overlay.
    static Ref<ViewerOverlay> Instance();

    void Describe(Fields& fields) override;

    /// Covers the whole screen while the view is switched.
    const Ref<Image>& ScreenImage() const { return screenImage; }
    const Ref<Button>& SwitchVRButton() const { return switchVRButton; }
    const Ref<Button>& CloseButton() const { return closeButton; }

    void ShowView(bool isStereo);

private:
    void Awake() override;

    Ref<Image> screenImage;
    Ref<Button> switchVRButton;
    Ref<Button> closeButton;
    Ref<GameObject> stereoOnly;  ///< Such as the line between the eyes.
};

}  // namespace Engine
