#pragma once

#include "game/playing/player/base_player_controller.h"

namespace Corvalen::Player {

/// The playing scene's player, who knows the body of each body type.
class PlayerController : public BasePlayerController {
public:
    using PlayerModelType = Player::PlayerModelType;

    /// Empty outside the playing scene.
    static Engine::Ref<PlayerController> Instance();

    PlayerModelType CurrentPlayerModelType() const { return currentPlayerModelType; }
    void SetCurrentPlayerModelType(PlayerModelType value) { currentPlayerModelType = value; }
    /// Builds that body and puts the eyes at its height.
    void SetPlayerModel(PlayerModelType modelType);

    bool CanActivePhoneModel() const override;
    bool CanRotatePlayerModel() const override { return false; }
    bool CanRotateFadePlayerModel() const override;
    bool IsStandPlayerModel() const override;

private:
    PlayerModelType currentPlayerModelType = PlayerModelType::Stand;
};

}  // namespace Corvalen::Player
