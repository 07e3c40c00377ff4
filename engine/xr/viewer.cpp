/*
 * Switches a scene between one ordinary view and two eye views. The choice lives in a run-wide
 * ViewerState; SetVRViewEnabled stores it and then pushes it to the rigs and the overlay it finds.
 * A rig or overlay that arrives later picks it up in its OnEnable or Awake.
 */
#include "engine/xr/viewer.h"

#include "engine/assets/fields.h"
#include "engine/base/run_wide.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/xr/xr_loader.h"

namespace Engine {
namespace {

struct ViewerState {
    bool isStereo = false;
    Ref<ViewerOverlay> overlay;
};

}  // namespace

bool Viewer::IsVRViewEnabled() {
    return RunWide<ViewerState>().isStereo;
}

void Viewer::SetVRViewEnabled(bool enabled) {
    RunWide<ViewerState>().isStereo = enabled;
    for (const auto& rig : FindObjectsOfType<ViewerMainCamera>()) rig->ShowView(enabled);
    if (const auto overlay = ViewerOverlay::Instance()) overlay->ShowView(enabled);
}

void ViewerMainCamera::Describe(Fields& fields) {
    fields("noVRCamera", noVRCamera);
    fields("leftCamera", leftCamera);
    fields("rightCamera", rightCamera);
}

void ViewerMainCamera::OnEnable() {
    ShowView(Viewer::IsVRViewEnabled());
}

// All three cameras must be set by the time the rig is enabled.
void ViewerMainCamera::ShowView(bool isStereo) {
    noVRCamera->SetEnabled(!isStereo);
    leftCamera->SetEnabled(isStereo);
    rightCamera->SetEnabled(isStereo);
}

void ViewerMainCamera::SetupRenderTexture(float scale, int samples) {
    // The two come from a save file, and decide how much memory the eyes take.
    scale = std::isfinite(scale) ? std::clamp(scale, 0.25f, 2.0f) : 1;
    // A scale that is not finite has become 1 by now, because clamp would let NaN through. Storing
    // it here keeps XRSettings::EyeTextureSize in step with the cameras.
    XRSettings::SetEyeTextureResolutionScale(scale);
    for (const Ref<Camera>& eye : {leftCamera, rightCamera}) {
        eye->SetResolutionScale(scale);
        eye->SetSamples(std::clamp(samples, 1, 8));
    }
}

Ref<ViewerOverlay> ViewerOverlay::Instance() {
    return RunWide<ViewerState>().overlay;
}

void ViewerOverlay::Describe(Fields& fields) {
    fields("screenImage", screenImage);
    fields("switchVRButton", switchVRButton);
    fields("closeButton", closeButton);
    fields("stereoOnly", stereoOnly);
}

void ViewerOverlay::Awake() {
    // An overlay that wakes later takes the place of this one.
    RunWide<ViewerState>().overlay = this;
    ShowView(Viewer::IsVRViewEnabled());
}

void ViewerOverlay::ShowView(bool isStereo) {
    if (stereoOnly) stereoOnly->SetActive(isStereo);
}

}  // namespace Engine
