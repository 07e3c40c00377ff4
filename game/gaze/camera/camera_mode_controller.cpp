/*
 * Keeps the camera mode's view in step with the flat or headset view and takes the picture. The
 * phone frame shows only in the flat view, while the focus marker gets its own depth and size in
 * the headset view. `Awake` stores the marker's original placement, and the focus methods go back
 * to it before they apply anything else. `Capture` borrows the capture camera for one picture and
 * switches it off again.
 */
#include "game/gaze/camera/camera_mode_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "game/core/parameters/platform_parameter.h"
#include "game/devices/xr/xr_camera_controller.h"
#include "game/devices/xr/xr_manager.h"
#include "game/devices/xr/xr_screenshot.h"

namespace Corvalen {

using namespace Engine;
using EngineLibrary::XR::XRManager;

namespace {

constexpr int FocusSortingOrder = 105;

}  // namespace

void UICameraModeController::Describe(Fields& fields) {
    fields("phoneFrameTransform", phoneFrameTransform);
    fields("focusAnimator", focusAnimator);
    fields("focusSprite", focusSprite);
}

void CameraModeController::Describe(Fields& fields) {
    fields("uiCameraController", uiCameraController);
    fields("captureCamera", captureCamera);
    fields("nonVrModeFrameScale", nonVrModeFrameScale);
    fields("vrModeFocusScale", vrModeFocusScale);
    fields("vrModeFocusZ", vrModeFocusZ);
}

// Not `Start`: the rig switches this object off when it starts, and uses it in the call that switches it on again.
void CameraModeController::Awake() {
    screenshotObject = captureCamera->GetComponent<EngineLibrary::XR::XRScreenshot>();
    captureCamera->SetEnabled(false);
    const Transform& marker = *uiCameraController->FocusSprite()->GetTransform();
    // Taken before any method here moves the marker, as `SetFocusZScale` restores these values on
    // each call.
    defaultFocusLocalPosition = marker.LocalPosition();
    defaultFocusLocalScale = marker.LocalScale();
}

void CameraModeController::Update() {
    // The overlay's switch button can change the view while the camera is up.
    const bool isFramed = uiCameraController->PhoneFrameTransform()->GetGameObject()->ActiveSelf();
    // The frame should be visible exactly when the headset view is off. Frame on with headset off
    // gives true against false, so nothing is done; on with on, or off with off, is a mismatch and
    // the view is rebuilt.
    if (isFramed != XRManager::Instance().IsVRMode()) return;
    SetFrame();
    ResetFocusZScale();
}

float CameraModeController::UIDepth() const {
    return uiCameraController->GetTransform()->LocalPosition().z;
}

void CameraModeController::SetFrame() {
    Transform& frame = *uiCameraController->PhoneFrameTransform();
    const bool isFlat = !XRManager::Instance().IsVRMode();
    frame.GetGameObject()->SetActive(isFlat);
    if (!isFlat) return;

    frame.SetLocalScale(Vector3(nonVrModeFrameScale));
    if (const auto canvas = frame.GetComponent<Canvas>()) {
        // The frame is drawn by the flat view's camera, at the same depth as the rest of the
        // camera view.
        canvas->SetWorldCamera(XRManager::Instance().CameraController()->GetXRNoVRMainCamera());
        canvas->SetPlaneDistance(UIDepth());
    }
}

void CameraModeController::SetFocusActive(bool enable) {
    SpriteRenderer& marker = *uiCameraController->FocusSprite();
    if (enable) {
        ResetFocusZScale();
        XRManager& xr = XRManager::Instance();
        // The marker is raised in the sorting order in all cases but the headset view on PS4,
        // where it keeps the order it has.
        if (!xr.IsVRMode() || xr.TargetDevice() != XRManager::TargetXRDevice::PS4)
            marker.SetSortingOrder(FocusSortingOrder);
    }
    marker.SetEnabled(enable);
}

void CameraModeController::SetEnableUICameraFocus(bool enable) {
    uiCameraController->GetGameObject()->SetActive(enable);
}

void CameraModeController::SetFocus(bool enable) {
    uiCameraController->FocusAnimator()->Play(enable ? "Focus" : "Default");
}

void CameraModeController::SetFocusZScale(float zPos, float scale) {
    // Also in the flat view, where the marker would otherwise stay small once the headset view had been on.
    Transform& marker = *uiCameraController->FocusSprite()->GetTransform();
    marker.SetLocalPosition(defaultFocusLocalPosition);
    marker.SetLocalScale(defaultFocusLocalScale);

    Transform& focus = *uiCameraController->FocusAnimator()->GetTransform();
    // The focus sits below an object that is already `UIDepth()` ahead, so only the difference is
    // set. With a depth of 2 and a `zPos` of 5 the local z becomes 3, and the x and y stay as they
    // were.
    focus.SetLocalPosition({Vector2(focus.LocalPosition()), zPos - UIDepth()});
    focus.SetLocalScale(Vector3(scale));
}

void CameraModeController::ResetFocusZScale() {
    // Passing the view's own depth gives a local z of 0. This call must come first, because it
    // puts the marker back to its defaults and would undo the headset values set below.
    SetFocusZScale(UIDepth(), 1);
    if (!XRManager::Instance().IsVRMode()) return;
    Transform& marker = *uiCameraController->FocusSprite()->GetTransform();
    marker.SetLocalPosition({0, 0, vrModeFocusZ * Parameter::PlatformParameter::GetInverseVRScale()});
    marker.SetLocalScale({vrModeFocusScale, vrModeFocusScale, 1});
}

Routine CameraModeController::Capture() {
    captureCamera->SetEnabled(true);
    captureCamera->SetTargetTexture(screenshotObject->GetRenderTexture());
    captureCamera->Render();
    // The texture is read after the frame has ended, when the drawing into it is complete.
    co_await EndOfFrame();
    co_await screenshotObject->Capture(captureCamera->TargetTexture());
    capturedTexture = screenshotObject->TempCapturedTexture();
    // The target is released only after the awaited capture has finished reading from it.
    captureCamera->SetTargetTexture(nullptr);
    captureCamera->SetEnabled(false);
}

}  // namespace Corvalen
