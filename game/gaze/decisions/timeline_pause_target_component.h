#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/gaze/action_components.h"

namespace Corvalen::ModelController {

/// Lets its target be gazed during a timeline pause, and releases the pause that waits on its key.
class TimelinePauseTargetComponent : public Engine::Component, public IDecisionActionComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(Engine::Ref<Engine::GameObject>) override {}
    Engine::Routine StartDecisionActionCoroutine() override;

protected:
    void Awake() override;

private:
    std::string key;
};

}  // namespace Corvalen::ModelController
