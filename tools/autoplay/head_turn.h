#pragma once

#include "engine/host/host.h"

namespace Autoplay {

/// The drag that turns the player's head from where it points now, in the present play mode.
struct HeadTurn {
    /// To these angles of the player's own. Positive pitch looks down.
    static HeadTurn To(float yaw, float pitch);
    static HeadTurn Towards(Engine::Vector3 point);

    Engine::MouseButton button;
    Engine::Vector2 from, to;
    float degrees;
};

}  // namespace Autoplay
