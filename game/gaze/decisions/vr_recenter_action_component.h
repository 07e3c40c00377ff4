#pragma once

#include "engine/scene/component.h"
#include "game/gaze/action_components.h"

namespace Corvalen::ModelController {

/// Asks the player to face forward, waits, and recentres the view.
class VRRecenterActionComponent : public Engine::Component, public IDecisionActionComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(Engine::Ref<Engine::GameObject>) override {}
    Engine::Routine StartDecisionActionCoroutine() override;

private:
    float resetWaitTime = 3;  ///< Scaled seconds.
};

}  // namespace Corvalen::ModelController
