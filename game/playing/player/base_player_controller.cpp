/*
 * Keeps the player's body, reticle and camera view in step with the head. Each LateUpdate compares
 * the head with the body, and then fades the body out while the head is too far away or turned too
 * far, or back in otherwise; in the gyroscope mode it also tracks how the phone is held.
 * `prePlayerAlpha` carries the fade from frame to frame, and `isPlayerMaterialNeeded` asks for a
 * material change at its ends. ReplacePlayerModel swaps the body and resets both. The player state
 * separately decides when the reticle may take gaze.
 */
#include "game/playing/player/base_player_controller.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/parameters/platform_parameter.h"
#include "game/core/pause_manager.h"
#include "game/core/resource_manager.h"
#include "game/devices/input/input_manager.h"
#include "game/devices/xr/xr_camera_controller.h"
#include "game/gaze/camera/camera_mode_controller.h"
#include "game/gaze/characters/model_color_component.h"
#include "game/gaze/reticle_pointer.h"
#include "game/playing/field/field_controller.h"
#include "game/playing/player/player_model_controller.h"
#include "game/playing/player/player_ui_canvas_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::Player {

using namespace Engine;
using Parameter::PlatformParameter;
using PlayModeType = ParameterManager::PlayModeType;

namespace {

/// The phone, and what the field ties to the body, switch at this alpha.
constexpr float HalfFaded = 0.5f;

}  // namespace

void BasePlayerController::Describe(Fields& fields) {
    PlayAreaController::Describe(fields);
    fields("mainCameraRoot", mainCameraRoot);
    fields("reticlePointer", reticlePointer);
    fields("uiCanvasController", uiCanvasController);
    fields("cameraModeController", cameraModeController);
    fields("eyeCameraTransform", eyeCameraTransform);
    fields("modelRoot", modelRoot);
    fields("standCameraPosition", standCameraPosition);
    fields("sitCameraPosition", sitCameraPosition);
    fields("sitFadeRange", sitFadeRange);
    fields("sitFadeSpeed", sitFadeSpeed);
    fields("standFadeRange", standFadeRange);
    fields("standFadeSpeed", standFadeSpeed);
    fields("deviceHorizonFadeRange", deviceHorizonFadeRange);
    fields("deviceUpFadeRange", deviceUpFadeRange);
    fields("deviceDownFadeRange", deviceDownFadeRange);
    fields("deviceFrontFadeRange", deviceFrontFadeRange);
    fields("deviceBackFadeRange", deviceBackFadeRange);
}

void BasePlayerController::Start() {
    // IsCameraMode reads this object's active flag, so the game starts outside the camera mode.
    cameraModeController->GetGameObject()->SetActive(false);
    playingSceneController = PlayingSceneController::Instance();
    Watch(mainCameraRoot);
}

// Both tests run before the fade is chosen, and either one is enough to fade the body out. A field
// without a body skips all of this but still gets the roll and area checks.
void BasePlayerController::LateUpdate() {
    if (playerModelController) {
        UpdatePlayerModelPosition();
        UpdatePlayerModelRotation();
        if (isOverPosition || isOverRotation)
            ToPlayerFadeOut();
        else
            ToPlayerFadeIn();
    }
    if (ParameterManager::Instance().GetPlayMode() == PlayModeType::Gyro) CheckVerticalScreen();
    ViewOutOfArea();
}

// The answer is no until the scene is initialised. After that the field decides, and having no
// field counts as yes.
bool BasePlayerController::IsCheckOutOfArea() const {
    if (!playingSceneController || !playingSceneController->IsSceneInitialized()) return false;
    const auto& field = playingSceneController->GetFieldController();
    return !field || field->IsOutOfAreaField();
}

void BasePlayerController::ChangePlayerState(PlayerStateType stateType) {
    switch (stateType) {
        case PlayerStateType::EventMode:
        case PlayerStateType::Interactive:
            SetReceiveGazeReticlePointer(stateType == PlayerStateType::Interactive);
            break;
        case PlayerStateType::CameraMode:
            // Gaze is not switched on here but by the routine, so until that finishes the reticle
            // keeps the setting it had.
            if (reticlePointer) StartCoroutine(CheckCameraMoveCoroutine());
            break;
        // Rewritten before the store below, so the request itself never becomes the state.
        case PlayerStateType::CameraModeFinish: stateType = PlayerStateType::Interactive; break;
        case PlayerStateType::None: break;
    }
    SetPlayerState(stateType);
}

// The play mode is read once, so a change during the wait has no effect. Modes other than these
// two go straight to the pause check.
Routine BasePlayerController::CheckCameraMoveCoroutine() {
    // A view that rests on a subject would otherwise photograph it before the player has aimed.
    const PlayModeType playMode = ParameterManager::Instance().GetPlayMode();
    if (playMode == PlayModeType::NotVR)
        co_await WaitUntil([] { return EngineLibrary::InputManager::Instance()->GetRightStick() != Vector2(); });
    if (playMode == PlayModeType::Swipe)
        co_await WaitUntil(
            [] { return EngineLibrary::XR::XRManager::Instance().CameraController()->IsSwipeChangeAngles(); });
    // Comes last, so that a pause opened during the wait for movement also delays the gaze.
    co_await WaitWhile([] { return EngineLibrary::PauseManager::Instance()->IsPause(); });
    SetReceiveGazeReticlePointer(true);
}

void BasePlayerController::SetActionState(ActionStateType state, bool isForce) {
    if (isForce || actionState != ActionStateType::Choice) actionState = state;
}

void BasePlayerController::SetActiveReticlePointer(bool enable) {
    reticlePointer->GetGameObject()->SetActive(enable);
}

void BasePlayerController::SetReceiveGazeReticlePointer(bool enable) {
    reticlePointer->SetRecieveGaze(enable);
}

void BasePlayerController::SetSystemReceiveGazeReticlePointer(bool enable) {
    reticlePointer->SetSystemRecieveGaze(enable);
}

// A name is held once however often it is set, so a single reset frees it even after several
// calls.
void BasePlayerController::SetForceGaze(const std::string& objectName) {
    if (std::ranges::count(forceGazeObjectNameList, objectName) == 0) forceGazeObjectNameList.push_back(objectName);
}

void BasePlayerController::ResetForceGaze(const std::string& objectName) {
    std::erase(forceGazeObjectNameList, objectName);
}

// Tells whether the frame is shown, which SetEnableUICamera switches.
// `PlayerStateType::CameraMode` is a separate value and is not looked at.
bool BasePlayerController::IsCameraMode() const {
    return cameraModeController->GetGameObject()->ActiveSelf();
}

void BasePlayerController::SetEnableUICamera(bool enable) {
    cameraModeController->GetGameObject()->SetActive(enable);
    cameraModeController->SetFrame();
    cameraModeController->SetFocusActive(enable);
    reticlePointer->SetEnableCameraFocus(false);
    if (playerModelController) playerModelController->SetActivePhoneModel(!CanActivePhoneModel());
}

void BasePlayerController::SetEnableUICameraFocus(bool enable) {
    cameraModeController->SetEnableUICameraFocus(enable);
}

// Body position and camera offset grow with the object scale, while the platform's and field's
// offsets are added unscaled. A scale 0.2 above the base gives 1.2, which lifts the standing
// height of 1.5 to 1.8 before those offsets.
void BasePlayerController::SetCameraRootPosition(bool isStand, Vector3 cameraOffset) {
    const float scale = PlatformParameter::GetObjectScale() - PlatformParameter::BaseObjectScale + 1;
    Vector3 position = ((isStand ? standCameraPosition : sitCameraPosition) + cameraOffset) * scale +
                       PlatformParameter::GetPlayerCameraOffset();
    // Without a field the angles stay zero, which clears the turn left by an earlier field.
    Vector3 angles{};
    if (const auto field = PlayingSceneController::CurrentField()) {
        position += field->FieldVRCameraOffset();
        angles = field->FieldVRCameraAngleOffset();
    }
    eyeCameraTransform->SetLocalPosition(position);
    eyeCameraTransform->SetLocalEulerAngles(angles);
    eyeCameraDistance = position.z;
}

void BasePlayerController::ReplacePlayerModel(const std::string& prefabPath, PlayerModelType modelType) {
    if (prefabPath != currentModelName) {
        for (const auto& child : modelRoot->Children()) Destroy(child->GetGameObject());
        // LateUpdate and the fades test this reference, so it must not go on pointing at the
        // destroyed body when the new path is empty or gives none.
        playerModelController = nullptr;
        currentModelName = prefabPath;
        if (prefabPath.empty()) return;
        const auto source = Common::ResourceManager::Instance()->LoadResource<Template>(prefabPath);
        if (const auto body = Instantiate(source, modelRoot))
            playerModelController = body->GetComponent<PlayerModelController>();
    } else if (playerModelController) {
        // The body may have been moved and turned under the head since it was placed, so it goes
        // back to the origin of `modelRoot`.
        playerModelController->GetTransform()->SetLocalPosition({});
        playerModelController->GetTransform()->SetLocalRotation(IdentityRotation);
    }
    if (!playerModelController) return;
    // The new body has to start opaque, whatever alpha the last one had reached.
    ResetPlayerMeshState();
    playerModelController->ChangeAnimation(modelType);
}

// Needs a body. The alpha and the material flag are set before ApplyPlayerAlpha, which picks the
// materials from them.
void BasePlayerController::ResetPlayerMeshState() {
    prePlayerAlpha = 1;
    isOverPosition = false;
    isOverRotation = false;
    isPlayerMaterialNeeded = true;
    playerModelController->SetActiveModel(true);
    ApplyPlayerAlpha();
}

// Materials are changed only when asked for, not on every step of a fade. The choice follows the
// alpha, so that must be up to date first. Needs a body while the flag is set.
void BasePlayerController::ChangeMaterialIfNeeded() {
    if (!isPlayerMaterialNeeded) return;
    playerModelController->ChangeMaterials(IsPlayerTransparent(), prePlayerAlpha);
    isPlayerMaterialNeeded = false;
}

// The materials come first, so that the alpha is applied to the ones now in use.
void BasePlayerController::ApplyPlayerAlpha() {
    ChangeMaterialIfNeeded();
    playerModelController->SetModelTransparent(prePlayerAlpha);
}

void BasePlayerController::SetShaderColor(Field::SkyboxType skyboxType) {
    if (const auto colors = GetComponent<ModelController::ModelColorComponent>()) colors->SetModelColor(skyboxType);
}

// Splits the head's offset along the body's own axes, so the limits turn with the body. The back
// limit is much tighter than the front one: by default a head 0.06 behind the body fades it, while
// 0.06 ahead does not.
void BasePlayerController::UpdatePlayerModelPosition() {
    const auto field = PlayingSceneController::CurrentField();
    // Such a field rules out fading by distance; the rotation test still applies.
    if (field && field->IsNotPlayerTransparent()) {
        isOverPosition = false;
        return;
    }
    const Transform& body = *playerModelController->GetTransform();
    Vector3 offset = mainCameraRoot->Position() - body.Position();
    // Height is judged on its own below, from the head's local position, so it is taken out of the
    // sideways and forward distances.
    offset.y = 0;
    const float ahead = glm::dot(offset, body.Forward());
    const float height = mainCameraRoot->LocalPosition().y;
    isOverPosition = std::abs(glm::dot(offset, body.Right())) >= deviceHorizonFadeRange ||
                     height >= deviceUpFadeRange || height <= -deviceDownFadeRange || ahead >= deviceFrontFadeRange ||
                     ahead <= -deviceBackFadeRange;
}

void BasePlayerController::UpdatePlayerModelRotation() {
    Transform& body = *playerModelController->GetTransform();
    const float headYaw = mainCameraRoot->EulerAngles().y;
    if (CanRotatePlayerModel()) {
        const Vector3 head = mainCameraRoot->Position();
        // The body takes only the head's yaw, so looking up or down does not tilt it. Its own
        // height is kept as well, so it does not rise and sink with the head.
        body.SetEulerAngles({0, headYaw, 0});
        body.SetPosition({head.x, body.Position().y, head.z});
    } else if (CanRotateFadePlayerModel()) {
        const float turn = DeltaAngle(body.EulerAngles().y, headYaw);
        // With the default ranges, a head turned 100 degrees from the body fades a standing body,
        // whose limit is 95, but not a seated one, whose limit is 105.
        isOverRotation = std::abs(turn) >= (IsStandPlayerModel() ? standFadeRange : sitFadeRange);
    }
}

// A seated body loses 4 alpha a second, so with steps of 0.1 seconds it goes 1, 0.6, 0.2, 0. The
// half-way switch looks at the alpha before the step, so here it happens on the third call.
void BasePlayerController::ToPlayerFadeOut() {
    // Stands before the early return, so it is repeated in each frame the body stays hidden, and
    // also reaches a field that arrived meanwhile.
    if (prePlayerAlpha <= HalfFaded) {
        if (CanActivePhoneModel()) playerModelController->SetActivePhoneMesh(false);
        if (const auto field = PlayingSceneController::CurrentField()) field->SetActiveTransparentObject(false);
    }
    if (prePlayerAlpha <= 0) return;

    const float before = prePlayerAlpha;
    const float speed = IsStandPlayerModel() ? standFadeSpeed : sitFadeSpeed;
    // Unscaled time keeps the fade running when game time is slowed or stopped.
    prePlayerAlpha = std::max(before - speed * Time::UnscaledDeltaTime(), 0.0f);
    // The fade has just left full opacity or just reached zero. Exact comparison works because
    // both ends are clamped.
    if (before == 1 || prePlayerAlpha == 0) isPlayerMaterialNeeded = true;
    ApplyPlayerAlpha();
}

void BasePlayerController::ToPlayerFadeIn() {
    if (prePlayerAlpha >= HalfFaded) {
        // While the camera frame is up the phone in the hand stays hidden, though the field's
        // objects come back all the same.
        if (CanActivePhoneModel() && !IsCameraMode()) playerModelController->SetActivePhoneMesh(true);
        if (const auto field = PlayingSceneController::CurrentField()) field->SetActiveTransparentObject(true);
    }
    if (prePlayerAlpha >= 1) return;

    const float before = prePlayerAlpha;
    prePlayerAlpha = std::min(before + sitFadeSpeed * Time::UnscaledDeltaTime(), 1.0f);
    // The opposite ends of the fade: the first step up from zero, and the arrival at full opacity,
    // where IsPlayerTransparent turns false and the materials change accordingly.
    if (before == 0 || prePlayerAlpha == 1) {
        playerModelController->SetActiveModel(true);
        isPlayerMaterialNeeded = true;
    }
    ApplyPlayerAlpha();
}

// Going from 50 to 70 degrees is a rising roll and counts as left; going from 310 to 290 is a
// falling one and counts as right. Once noted, the side depends on the half of the circle: right
// above 180, left below it. So a phone noted as left that rolls on to 200 becomes right. Leaving
// the upright range clears both flags.
void BasePlayerController::CheckVerticalScreen() {
    const float roll = mainCameraRoot->EulerAngles().z;
    const bool isUpright = roll >= VerticalMinAngle && roll <= VerticalMaxAngle;
    // Until a side has been noted, the way the roll is moving tells which it is.
    bool isRight = roll <= prevAngleZ;
    if (isFromRightVerticalScreen)
        isRight = roll > 180;
    else if (isFromLeftVerticalScreen)
        isRight = roll >= 180;
    isFromRightVerticalScreen = isUpright && isRight;
    isFromLeftVerticalScreen = isUpright && !isRight;
    // Stored in every frame, upright or not, because the next entry into the range is judged
    // against it.
    prevAngleZ = roll;

    Transform& reticle = *reticlePointer->GetTransform();
    const Vector3 angles = reticle.EulerAngles();
    // Takes the head's roll out of the reticle, so it stays level however the phone is tilted.
    reticle.SetEulerAngles({angles.x, angles.y, 0});
}

}  // namespace Corvalen::Player
