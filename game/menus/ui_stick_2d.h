#pragma once

#include "engine/scene/component.h"

namespace Corvalen {

/// The base of panels that are stuck to the screen; the pause manager counts them. An override of `Awake` or
/// `OnDestroy` must call this class's.
class UIStick2D : public Engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Corvalen
