/*
 * Chooses animation states by name for each body type and passes them to the inherited
 * ChangeAnimation. Returning to a resting pose also decides whether the phone model shows, while
 * the pickup and hold states, which are named directly, leave the phone model as it is.
 */
#include "game/playing/player/player_model_controller.h"

#include "game/core/game_define.h"
#include "game/core/parameters/parameter_manager.h"

namespace Corvalen::Player {

namespace {

const char* RestingState(PlayerModelType modelType) {
    switch (modelType) {
        case PlayerModelType::Stand:
        case PlayerModelType::StandBlanket: return "Stand_Camera_loop";
        case PlayerModelType::Sit: return "Sit_loop";
        case PlayerModelType::SitBlanket:
        case PlayerModelType::SitBlanketEvent: return "SitBlanket_loop";
        case PlayerModelType::StandEvent:
        case PlayerModelType::StandEventFree: return "Stand_loop";
        default: return "";
    }
}

}  // namespace

void PlayerModelController::ChangeAnimation(PlayerModelType modelType) {
    ChangeAnimation(RestingState(modelType));
    // Any other type hides the phone, which also resets its gaze.
    SetActivePhoneModel(modelType == PlayerModelType::Stand || modelType == PlayerModelType::StandBlanket);
}

void PlayerModelController::SetPhonePickupAnimation(PlayerModelType modelType) {
    using SceneType = GameDefine::SceneType;
    const auto scene = static_cast<SceneType>(ParameterManager::Instance().GetGameSceneParameter().CurrentSceneNo());
    // In these two scenes the current pose is left alone.
    if (scene == SceneType::Noon2 || scene == SceneType::Noon3) return;

    if (modelType == PlayerModelType::Sit) ChangeAnimation("Sit_Camera_Pickup");
    if (modelType == PlayerModelType::SitBlanket) ChangeAnimation("SitBlanket_Camera_Pickup");
}

void PlayerModelController::SetHoldPhoneAnimation(PlayerModelType modelType, bool isHold) {
    // Letting go leads through the resting pose, so for a seated body it also hides the phone
    // model.
    if (!isHold)
        ChangeAnimation(modelType);
    else if (modelType == PlayerModelType::Sit)
        ChangeAnimation("Sit_Camera_Hold_loop");
    else if (modelType == PlayerModelType::SitBlanket)
        ChangeAnimation("SitBlanket_Camera_Hold_loop");
    else
        ChangeAnimation("");
}

}  // namespace Corvalen::Player
