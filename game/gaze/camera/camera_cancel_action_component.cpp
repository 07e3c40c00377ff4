/*
 * Controls the target that ends the camera mode. It starts hidden, and `SetEnable` switches it on
 * and off as one unit with the field's interactive objects in the opposite state. When the gaze
 * decides on it, the screen fades out, the camera is taken away in the dark, and the player's
 * state changes after the fade in.
 */
#include "game/gaze/camera/camera_cancel_action_component.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/project_define.h"
#include "game/gaze/camera/to_camera_mode_action_component.h"
#include "game/gaze/reticle_pointer.h"
#include "game/gaze/visit.h"
#include "game/playing/player/player_model_controller.h"

namespace Corvalen::ModelController {

using namespace Engine;

using Common::FadeManager;
using Visit::ActionState;

void CameraCancelActionComponent::Describe(Fields& fields) {
    fields("meshRenderer", meshRenderer);
    fields("targetCollider", targetCollider);
    fields("cancelNaviObject", cancelNaviObject);
    fields("targetCameraObject", targetCameraObject);
}

void CameraCancelActionComponent::Start() {
    SetEnable(false);
    if (const auto player = Visit::ThePlayer()) prevState = player->ActionState();
}

void CameraCancelActionComponent::SetEnable(bool enable) {
    meshRenderer->SetEnabled(enable);
    targetCollider->SetEnabled(enable);
    cancelNaviObject->SetActive(enable);
    isUpdate = enable;
    if (const auto field = Visit::TheField()) field->SetActiveInteractiveObject(!enable);
}

void CameraCancelActionComponent::Update() {
    if (!isUpdate) return;
    const auto player = Visit::ThePlayer();
    const ActionState state = player->ActionState();
    // The state passes through others for a frame as a pause is released, and the hint would flash.
    if (prevState != ActionState::TimelinePause) {
        cancelNaviObject->SetActive(state != ActionState::CameraDecision && state != ActionState::TimelinePause &&
                                    player->PlayerState() != Visit::PlayerState::EventMode);
    }
    prevState = state;
}

Routine CameraCancelActionComponent::StartDecisionActionCoroutine() {
    const auto player = Visit::ThePlayer();
    Visit::PlaySystemSound(BaseProjectDefine::GazeDecisionSEPath);
    co_await FadeManager::Instance()->FadeOut(0.75f, FadeManager::Priority::Low);
    // Done between the fades, so the jump of the phone and the change of view are not seen.
    ResetCamera();
    if (const auto& body = player->GetPlayerModelController())
        body->SetHoldPhoneAnimation(player->CurrentPlayerModelType(), false);
    co_await WaitForSeconds(0.2f);
    co_await FadeManager::Instance()->FadeIn(0.5f, FadeManager::Priority::Low);
    player->ChangePlayerState(Visit::PlayerState::CameraModeFinish);
}

void CameraCancelActionComponent::ResetCamera() {
    const auto player = Visit::ThePlayer();
    player->SetEnableUICamera(false);
    player->GetReticlePointer()->SetEnableCameraFocus(false);
    if (const auto& phone = targetCameraObject->PhoneModel()) phone->SetActive(true);
    // This also makes `IsEnable` false, which releases the routine of the camera target if it
    // still waits for a decision.
    SetEnable(false);
    targetCameraObject->SetActiveCamera(false);
    // Comes after the camera is off; for a 2D camera it changes nothing, as that one was never
    // moved.
    targetCameraObject->ResetCameraPosition();
}

}  // namespace Corvalen::ModelController
