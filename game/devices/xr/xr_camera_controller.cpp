/*
 * Prepares the camera for the target device and then turns the view each frame from input.
 * Initialize either builds the Cardboard rig and disables the authored camera, or adds a pose
 * driver and keeps that camera on. Update leads to the swipe on Cardboard in swipe mode, to
 * nothing on Oculus, and to the right stick on other devices. Stick and swipe keep separate
 * angles.
 */
#include "game/devices/xr/xr_camera_controller.h"

#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/post_process.h"
#include "engine/scene/application.h"
#include "engine/xr/head_tracker.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/resource_manager.h"
#include "game/devices/input/input_manager.h"
#include "game/devices/pointer/xr_base_pointer.h"
#include "game/devices/xr/xr_manager.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/subtitles_controller.h"

namespace Corvalen::EngineLibrary::XR {

using namespace Engine;
using Common::ResourceManager;
using Device = XRManager::TargetXRDevice;

namespace {

// Pitch limits in degrees; negative values look up.
constexpr float StickPitchUp = -85;
constexpr float StickPitchDown = 70;
constexpr float RollReturnTime = 0.1f;

bool IsSwipeMode() {
    return ParameterManager::Instance().GetPlayMode() == ParameterManager::PlayModeType::Swipe;
}

}  // namespace

void XRCameraController::Describe(Fields& fields) {
    fields("mainCamera", mainCamera);
    fields("reticlePointer", reticlePointer);
}

// XRManager calls this again when the target device changes, so the Cardboard branch first checks
// for a rig that already exists.
void XRCameraController::Initialize() {
    const Device device = XRManager::Instance().TargetDevice();
    if (device == Device::Cardboard) {
        if (!cardboardMainCamera) InitializeCardboard();
    } else {
        XRManager::AddTrackedPoseDriver(GetGameObject());
        SetMainCameraActive(true);
    }
    // Puts a new root between this object and its former parent.
    if (device == Device::Switch)
        GetTransform()->SetParent(GameObject::Create("SwitchCameraRoot", GetTransform()->Parent())->GetTransform());
    if (device == Device::Oculus) {
        ResourceManager::Instance()->LoadResourceAsync<Template>(
            OVR_MANAGER_PREFAB,
            [this](const AssetRef<Template>& loaded) { ovrManager = Instantiate(loaded, GetTransform()); }, this);
    }
    Destroy(GetComponent<PostProcessLayer>());
    Destroy(GetComponent<PostProcessVolume>());
}

void XRCameraController::InitializeCardboard() {
    const auto rig = ResourceManager::Instance()->LoadResource<Template>(CARDBOARD_CAMERA_PREFAB);
    cardboardMainCamera = Instantiate(rig, GetTransform());
    // Nothing else would turn the view or switch it.
    if (!cardboardMainCamera)
        return Application::Fail(std::string("cannot load the template \"") + CARDBOARD_CAMERA_PREFAB + "\"");
    cardboardMainCamera->SetActive(true);
    cardboadMainCamera = cardboardMainCamera->GetComponent<ViewerMainCamera>();
    if (reticlePointer) reticlePointer->overridePointerCamera = GetXRNoVRMainCamera();
    // In swipe mode the head tracker gets no target, so head movement does not turn this object as
    // well.
    cardboardMainCamera->GetComponent<HeadTransform>()->SetTarget(IsSwipeMode() ? nullptr : GetTransform());
    // Comes last, so the authored camera is not switched off when the rig fails to load.
    SetMainCameraActive(false);
}

Ref<Camera> XRCameraController::GetXRNoVRMainCamera() const {
    return cardboadMainCamera ? cardboadMainCamera->NoVRCamera() : nullptr;
}

void XRCameraController::SetMainCameraActive(bool active) {
    mainCamera->SetEnabled(active);
}

Routine XRCameraController::ResetSubtitlesPosition() {
    co_await NextFrame();
    if (const auto subtitles = Player::SubtitlesController::Instance()) subtitles->ResetTextPosition();
}

void XRCameraController::CameraControlByInput() {
    const bool isInField = ParameterManager::Instance().GetGameSceneParameter().CurrentSceneNo() != 0;
    if (!isInField || PauseManager::Instance()->IsExistStick2D()) {
        // Ends a swipe under way: a finger still down when control returns must begin a new touch
        // before it turns the view.
        isTouchEnd = true;
        return;
    }
    const Device device = XRManager::Instance().TargetDevice();
    if (device == Device::Cardboard) {
        if (IsSwipeMode()) TurnBySwipe();
    } else if (device != Device::Oculus) {
        TurnByStick();
    }
}

void XRCameraController::TurnByStick() {
    // Unscaled time keeps the turning speed independent of the game's time scale.
    const float deltaTime = Time::UnscaledDeltaTime();
    const Vector2 turn = InputManager::Instance()->GetRightStick() * deltaTime * StickSpeed;
    // Wraps the yaw into half a turn either way, so 179 plus 3 becomes -178 and the value does not
    // grow without end.
    cameraRotation.x = DeltaAngle(0, cameraRotation.x + turn.x);
    cameraRotation.y = std::clamp(cameraRotation.y - turn.y, StickPitchUp, StickPitchDown);
    // The fraction stays below 1 however long the frame, so the roll cannot overshoot zero. A
    // frame of 0.1 s removes 0.1 / 0.2, or half of it.
    cameraRotation.z = Lerp(cameraRotation.z, 0, deltaTime / (deltaTime + RollReturnTime));

    // The stored order is yaw, pitch, roll, while Euler takes pitch first.
    const Quaternion headRotation = Euler(cameraRotation.y, cameraRotation.x, cameraRotation.z);
    const auto player = Player::PlayerController::Instance();
    (player ? player->MainCameraRoot() : mainCamera->GetTransform())->SetLocalRotation(headRotation);
}

void XRCameraController::TurnBySwipe() {
    isSwipeChangeAngles = false;
    const auto player = Player::PlayerController::Instance();
    if (!player || !canSwipeUpdate || Input::TouchCount() == 0) {
        isTouchEnd = true;
        return;
    }

    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        isTouchEnd = false;
        touchRotation = player->MainCameraRoot()->EulerAngles();
        // Makes the pitch signed, so that 350 becomes -10. Without this, looking slightly up would
        // be clamped to the lower limit of 70.
        touchRotation.x = DeltaAngle(0, touchRotation.x);
        touchPosition = touch.position;
    } else if (touch.phase == TouchPhase::Moved && !isTouchEnd) {
        isSwipeChangeAngles = true;
        // The finger drags the scenery: left turns right, and up looks down.
        touchRotation.y += (touchPosition.x - touch.position.x) * velocity;
        // A move of 100 pixels changes the angle by 7 degrees.
        touchRotation.x += (touch.position.y - touchPosition.y) * velocity;
        SetSwipeRotation();
        player->MainCameraRoot()->SetEulerAngles(touchRotation);
        // Each step measures from the previous one, so after pushing past a pitch limit the view
        // responds as soon as the finger reverses.
        touchPosition = touch.position;
    } else if (touch.phase == TouchPhase::Ended) {
        isTouchEnd = true;
    }
}

void XRCameraController::SetSwipeRotation() {
    // The upper limit of 280 is -80 as a signed angle, so the pitch stays from -80 to 70.
    touchRotation.x = std::clamp(touchRotation.x, UpperLimitAngleX - 360, LowerLimitAngleX);
}

}  // namespace Corvalen::EngineLibrary::XR
