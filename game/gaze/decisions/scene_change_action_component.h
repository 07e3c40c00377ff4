#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/gaze/action_components.h"

namespace Corvalen::ModelController {

class GazedAtObjectAction;

/// Starts a change of field. The reticle stays off until the new field switches it on.
class SceneChangeActionComponent : public Engine::Component, public IDecisionActionComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(Engine::Ref<Engine::GameObject> target) override;
    Engine::Routine StartDecisionActionCoroutine() override;

private:
    int nextSceneNo = 0;
    float fadeoutTime = 0.5f;
    float waitTime = 0.5f;
    float fadeinTime = 0.5f;
    Engine::Color color = Engine::Color::Black;
    Engine::Ref<GazedAtObjectAction> actionObject;
};

}  // namespace Corvalen::ModelController
