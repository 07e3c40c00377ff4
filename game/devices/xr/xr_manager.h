#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace Engine {
class Camera;
class GameObject;
}  // namespace Engine

namespace Corvalen::EngineLibrary::XR {

class IPlatformXRSubSystem;
class XRCameraController;

/// Knows which headset device the game runs on, and switches the headset view on and off.
class XRManager {
public:
    enum class TargetXRDevice { None = 0, Cardboard = 1, Oculus = 2, Vive = 3, PS4 = 4, Switch = 5, Standalone = 9 };
    enum class ErrorCode { Success = 0, NotFoundHMD = 1, Failure = 2 };
    using ResultCallback = std::function<void(ErrorCode)>;

    static constexpr char OCULUS_VR_NAME[] = "Oculus";
    static constexpr char HTCVIVE_VR_NAME[] = "Open VR";
    static constexpr float gyroWeight = 0.995f;
    static constexpr float accelWeight = 0.005f;
    static constexpr float defaultFieldOfView = 40;

    static XRManager& Instance();
    XRManager();

    void Initialize();
    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }

    /// Decided once, from the active loader.
    TargetXRDevice TargetDevice() { return GetTargetDevice(); }
    TargetXRDevice GetTargetDevice();
    void ResetSubsystem();
    /// Brings the loader up and takes its device.
    Engine::Routine LoadDevice(ResultCallback action);
    void ChangeInputAndCamera(TargetXRDevice newTargetDevice);

    /// Changes only at the end of a switch that succeeded.
    bool IsVRMode() const { return isVRMode; }
    /// Also turns false when the routine is cut short by the end of its host.
    bool IsChangingVRMode() const { return changeInProgress.use_count() > 1; }
    /// Runs in scaled time. Callers start one switch at a time.
    Engine::Routine ChangeVRMode(bool enable, ResultCallback endFunction = {});
    void SetVRModeSettings();
    void SetNoneVRModeSettings() {}

    void Recenter();
    void ResetRecenter() { isRecenter = false; }
    bool IsRecenter() const { return isRecenter; }
    bool IsFirstRecenter() const { return isFirstRecenter; }
    void SetIsFirstRecenter(bool value) { isFirstRecenter = value; }

    /// The rig of the current scene; empty once that has gone.
    const Engine::Ref<XRCameraController>& CameraController() const { return cameraController; }
    void SetCameraController(Engine::Ref<XRCameraController> value) { cameraController = std::move(value); }

    // A camera's aspect always follows the part of the screen that it draws to, so there is none to reset.
    static void ResetCamera(const Engine::Ref<Engine::Camera>& camera);
    static void ResetVRCamera(const Engine::Ref<Engine::Camera>& camera);
    /// Resets every enabled camera that draws to the screen.
    static void ResetCameras();
    static void ResetCamerasAspect() {}
    /// The head transforms turn the rigs, so no driver is needed.
    static void AddTrackedPoseDriver(const Engine::Ref<Engine::GameObject>&) {}

    static bool IsConnectedHMDDevice() { return true; }
    bool IsLost() const;
    static bool IsIndexHMD() { return false; }

    Engine::Quaternion CameraVROffset() const { return cameraVROffset; }
    void SetCameraVROffset(Engine::Quaternion value) { cameraVROffset = value; }
    /// The device's attitude in the scene's axes, blended with where its turn is taking it.
    Engine::Quaternion GetNonVRCameraQuaternion() const;
    static Engine::Quaternion GetNonVRCameraQuaternionNonOffset();

private:
    Engine::Routine FinishSwitch();

    /// Shared with its running routines, which may outlast a change of device.
    std::shared_ptr<IPlatformXRSubSystem> subSystem;
    TargetXRDevice targetDevice = TargetXRDevice::None;
    Engine::Ref<XRCameraController> cameraController;
    Engine::Quaternion cameraVROffset = Engine::IdentityRotation;
    /// Each running switch holds a copy.
    std::shared_ptr<void> changeInProgress = std::make_shared<bool>();
    [[maybe_unused]] int userSleepTimeout = 0;  ///< Reserved: the screen never sleeps, in either view.
    bool isInitialized = false;
    bool isVRMode = false;
    bool isFirstRecenter = false;
    bool isRecenter = false;
};

}  // namespace Corvalen::EngineLibrary::XR
