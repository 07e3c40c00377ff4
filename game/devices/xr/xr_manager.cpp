/*
 * Chooses the target XR device, owns the subsystem for it and switches VR mode on and off.
 * LoadDevice waits for the loader and, if the device turns out to differ, rebuilds the subsystem,
 * input and camera. ChangeVRMode hands the switch to the subsystem and updates cameras and state
 * after it reports success. Both are coroutines that give their result through a callback.
 */
#include "game/devices/xr/xr_manager.h"

#include "engine/render/camera.h"
#include "engine/xr/head_tracker.h"
#include "engine/xr/xr_loader.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/platform/platform_input_creator.h"
#include "game/devices/input/input_manager.h"
#include "game/devices/xr/xr_camera_controller.h"
#include "game/devices/xr/xr_sub_systems.h"

namespace Corvalen::EngineLibrary::XR {

using namespace Engine;

namespace {

bool IsOculusLoaderActive() {
    return XRLoaderManager::Instance().ActiveLoaderName().find(XRManager::OCULUS_VR_NAME) != std::string::npos;
}

}  // namespace

XRManager& XRManager::Instance() {
    return RunWide<XRManager>();
}

XRManager::XRManager() {
    ResetSubsystem();
}

void XRManager::Initialize() {
    if (subSystem) subSystem->Initialize();
}

// Decides once, while the device is still None, and returns the stored choice afterwards.
XRManager::TargetXRDevice XRManager::GetTargetDevice() {
    if (targetDevice == TargetXRDevice::None)
        targetDevice = IsOculusLoaderActive() ? TargetXRDevice::Oculus : TargetXRDevice::Cardboard;
    return targetDevice;
}

void XRManager::ResetSubsystem() {
    if (GetTargetDevice() == TargetXRDevice::Oculus) subSystem = std::make_shared<OculusXRSubSystem>();
    if (GetTargetDevice() == TargetXRDevice::Cardboard) subSystem = std::make_shared<CardboardXRSubSystem>();
}

Routine XRManager::LoadDevice(ResultCallback action) {
    XRLoaderManager& loaders = XRLoaderManager::Instance();
    if (!loaders.IsInitializationComplete()) co_await loaders.InitializeLoader();
    const bool isFound = !loaders.ActiveLoaderName().empty();
    // Checks again because the constructor may have chosen before a loader was active. Without an
    // Oculus loader the earlier choice stands.
    if (isFound) ChangeInputAndCamera(IsOculusLoaderActive() ? TargetXRDevice::Oculus : targetDevice);
    if (action) action(isFound ? ErrorCode::Success : ErrorCode::NotFoundHMD);
}

void XRManager::ChangeInputAndCamera(TargetXRDevice newTargetDevice) {
    // Stores the new device and compares the old one in a single step; an unchanged device needs
    // no rebuilding.
    if (std::exchange(targetDevice, newTargetDevice) == newTargetDevice) return;
    ResetSubsystem();
    InputManager::Instance()->Initialize(PlatformInputCreator::GetPlatformInputSubSystem());
    if (cameraController) cameraController->Initialize();
}

Routine XRManager::ChangeVRMode(bool enable, ResultCallback endFunction) {
    // This copy lives in the coroutine's frame until the switch has finished, though nothing here
    // reads it.
    const auto inProgress = changeInProgress;
    // Standalone has no VR mode to enter, so a request to enable is carried out as a disable.
    if (targetDevice == TargetXRDevice::Standalone) enable = false;
    if (enable) SetVRModeSettings();

    // Stays Success when there is no subsystem to report otherwise. The callback may refer to this
    // local because the coroutine awaits the subsystem's switch.
    ErrorCode result = ErrorCode::Success;
    if (subSystem)
        co_await subSystem->ChangeVRMode(enable, [&](ErrorCode reported) { result = reported; });
    else
        co_await NextFrame();

    if (result != ErrorCode::Success) {
        if (!enable) SetVRModeSettings();
    } else if (enable) {
        if (cameraController && cameraController->CardboadMainCamera()) {
            const auto& options = ParameterManager::Instance().OptionParamter();
            cameraController->CardboadMainCamera()->SetupRenderTexture(options.VREyeTextureResolutionScale(),
                                                                       options.VREyeTextureMSAASamples());
        }
        co_await FinishSwitch();
        // Set after the closing fade or frame, so isVRMode keeps its old value while the switch is
        // still running.
        isVRMode = true;
    } else {
        co_await FinishSwitch();
        // The range tests here and in SetVRModeSettings rely on the order of the enum's values, so
        // a new device must be placed with care.
        if (targetDevice >= TargetXRDevice::Oculus && targetDevice <= TargetXRDevice::Switch)
            ResetVRCamera(Camera::Main());
        isFirstRecenter = false;
        isVRMode = false;
    }
    if (endFunction) endFunction(result);
}

Routine XRManager::FinishSwitch() {
    // The cast gives null for a missing subsystem too, which then just waits a frame.
    if (dynamic_cast<CardboardXRSubSystem*>(subSystem.get()))
        co_await CardboardXRSubSystem::FadeinAfterSwitchVRMode();
    else
        co_await NextFrame();
}

void XRManager::SetVRModeSettings() {
    if (targetDevice >= TargetXRDevice::Oculus && targetDevice <= TargetXRDevice::PS4) ResetCamera(Camera::Main());
}

void XRManager::Recenter() {
    if (subSystem) subSystem->Recenter();
    isRecenter = true;
}

void XRManager::ResetCamera(const Ref<Camera>& camera) {
    if (!camera) return;
    camera->GetTransform()->SetLocalPosition({});
    camera->GetTransform()->SetLocalRotation(IdentityRotation);
}

void XRManager::ResetVRCamera(const Ref<Camera>& camera) {
    if (camera) camera->SetFieldOfView(defaultFieldOfView);
}

void XRManager::ResetCameras() {
    // Cameras that render into a texture keep their pose, as do disabled ones.
    for (const Ref<Camera>& camera : FindObjectsOfType<Camera>())
        if (camera->Enabled() && !camera->TargetTexture()) ResetCamera(camera);
}

bool XRManager::IsLost() const {
    return subSystem && subSystem->IsLost();
}

Quaternion XRManager::GetNonVRCameraQuaternion() const {
    // For a unit quaternion the conjugate is the inverse, so a head rotation equal to the offset
    // yields no rotation.
    return glm::conjugate(cameraVROffset) * GetNonVRCameraQuaternionNonOffset();
}

Quaternion XRManager::GetNonVRCameraQuaternionNonOffset() {
    const HeadTracker& head = HeadTracker::Instance();
    const Vector2 attitude(head.Pitch(), head.Yaw());
    // Works out as attitude * (gyroWeight + accelWeight) + rate * accelWeight, so the attitude
    // keeps its scale only if the weights add up to 1. Roll is dropped.
    const Vector2 blended = attitude * gyroWeight + (attitude + head.RotationRate()) * accelWeight;
    return Euler(blended.x, blended.y, 0);
}

}  // namespace Corvalen::EngineLibrary::XR
