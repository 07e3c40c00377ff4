#pragma once

namespace Corvalen::Player {

/// The player's body and pose in a field. Also known as `PlayerController::PlayerModelType`.
enum class PlayerModelType {
    Stand = 0,
    Sit = 1,
    StandBlanket = 2,
    SitBlanket = 3,
    SitBlanketEvent = 4,
    StandEvent = 5,
    StandEventFree = 6,
    None = 9,
};

}  // namespace Corvalen::Player
