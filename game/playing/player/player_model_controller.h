#pragma once

#include "game/playing/player/base_player_model_controller.h"
#include "game/playing/player/player_model_type.h"

namespace Corvalen::Player {

/// The body's poses.
class PlayerModelController : public BasePlayerModelController {
public:
    using BasePlayerModelController::ChangeAnimation;

    /// The resting pose of a body type, with the phone in hand when standing freely.
    void ChangeAnimation(PlayerModelType modelType);
    /// Only a sitting body reaches for the phone.
    void SetPhonePickupAnimation(PlayerModelType modelType);
    void SetHoldPhoneAnimation(PlayerModelType modelType, bool isHold);
};

}  // namespace Corvalen::Player
