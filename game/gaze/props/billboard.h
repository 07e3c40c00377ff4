#pragma once

#include "game/core/base_component.h"

namespace Corvalen::ModelController {

/// Turns its object about the vertical so that its +z points at the player.
class Billboard : public Common::System::BaseComponent {
protected:
    void Update() override;
};

}  // namespace Corvalen::ModelController
