#pragma once

#include "engine/xr/viewer.h"
#include "game/core/base_component.h"

namespace Corvalen::EngineLibrary::XR {

class XRBasePointer;

/// Makes the device's view out of the authored camera, and turns it where no head tracking does.
class XRCameraController : public Common::System::BaseComponent {
public:
    static constexpr char OVR_MANAGER_PREFAB[] = "Prefabs/XR/OVRManager";
    static constexpr char CARDBOARD_CAMERA_PREFAB[] = "Prefabs/XR/XRCardboardCamera";
    /// Swipes keep the pitch, as an Euler angle, out of the band between these two.
    static constexpr float UpperLimitAngleX = 280;
    static constexpr float LowerLimitAngleX = 70;
    static constexpr float velocity = 0.07f;  ///< Degrees for each pixel of a swipe.
    static constexpr float StickSpeed = 100;  ///< Degrees a second at full deflection.

    void Describe(Engine::Fields& fields) override;

    void Initialize();

    const Engine::Ref<Engine::Camera>& GetXRMainCamera() const { return mainCamera; }
    /// The viewer rig's single-view camera; empty on other devices.
    Engine::Ref<Engine::Camera> GetXRNoVRMainCamera() const;
    /// Empty on other devices.
    const Engine::Ref<Engine::ViewerMainCamera>& CardboadMainCamera() const { return cardboadMainCamera; }
    void SetMainCameraActive(bool active);

    /// Whether the last swipe step turned the view.
    bool IsSwipeChangeAngles() const { return isSwipeChangeAngles; }
    void SetCanSwipeUpdate(bool value) { canSwipeUpdate = value; }
    /// Keeps the swipe's pitch between its limits.
    void SetSwipeRotation();
    /// Resets the stick's angles.
    void ResetCameraRotation() { cameraRotation = {}; }

    static bool CanChangeYawPitch() { return true; }
    static bool CanChangeRoll() { return true; }
    static void SetCursorLockState(bool) {}
    static Engine::Routine ResetSubtitlesPosition();

private:
    void Update() override { CameraControlByInput(); }

    void InitializeCardboard();
    void CameraControlByInput();
    void TurnByStick();
    void TurnBySwipe();

    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<XRBasePointer> reticlePointer;

    Engine::Ref<Engine::GameObject> cardboardMainCamera;
    Engine::Ref<Engine::ViewerMainCamera> cardboadMainCamera;
    Engine::Ref<Engine::GameObject> ovrManager;
    Engine::Vector3 cameraRotation{};  ///< Of the stick: yaw, pitch and roll.
    Engine::Vector3 touchRotation{};   ///< Of the swipe: Euler angles with a signed pitch.
    Engine::Vector2 touchPosition{};
    /// Also while the rig has not seen the touch begin, as when it began on a panel that has closed since.
    bool isTouchEnd = true;
    bool isSwipeChangeAngles = false;
    bool canSwipeUpdate = true;
};

class XREditorEmulator : public Engine::Component {};

}  // namespace Corvalen::EngineLibrary::XR
