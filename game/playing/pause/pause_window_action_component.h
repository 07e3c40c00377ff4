#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "game/gaze/action_components.h"

namespace Common {
class UIButtonComponent;
}

namespace Corvalen::ModelController {

class GazedAtObjectAction;

/// Presses a button of the world-space pause window when the gaze decides on it.
class PauseWindowActionComponent : public Engine::Component, public IDecisionActionComponent {
public:
    void Initialize(Engine::Ref<Engine::GameObject> target) override;
    Engine::Routine StartDecisionActionCoroutine() override;

    const Engine::Ref<Common::UIButtonComponent>& UIButton() const { return uiButton; }
    void SetUIButton(Engine::Ref<Common::UIButtonComponent> button) { uiButton = std::move(button); }
    /// Adds to what a decision does when there is no button.
    void SetOnDecision(std::function<void()> callback) { onDecision.push_back(std::move(callback)); }

private:
    void OnDestroy() override { onDecision.clear(); }

    Engine::Ref<GazedAtObjectAction> actionObject;
    std::vector<std::function<void()>> onDecision;
    Engine::Ref<Common::UIButtonComponent> uiButton;
};

}  // namespace Corvalen::ModelController
