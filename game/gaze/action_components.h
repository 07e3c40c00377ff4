#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace Corvalen::ModelController {

/// What a target runs when the dwell on it completes.
class IDecisionActionComponent {
public:
    virtual ~IDecisionActionComponent() = default;

    /// Called with the target's object each time the action that holds this component is chosen.
    virtual void Initialize(Engine::Ref<Engine::GameObject> target) = 0;
    /// The target waits for this to end.
    virtual Engine::Routine StartDecisionActionCoroutine() = 0;
};

/// What reacts while the gaze rests on a target.
class IGazedAtActionComponent {
public:
    virtual ~IGazedAtActionComponent() = default;

    /// Called with the target's object each time the action that holds this component is chosen.
    virtual void Initialize(Engine::Ref<Engine::GameObject> target) = 0;
    virtual void OnGazedAtAction(bool isGazed) = 0;
};

}  // namespace Corvalen::ModelController
