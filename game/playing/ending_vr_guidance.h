#pragma once

#include "engine/assets/template.h"
#include "game/core/title_window_type.h"
#include "game/gaze/action_components.h"

namespace Corvalen {

/// Ends the day: tells a player in the viewer to take it off, then returns to the title.
class EndingVRGuidance : public Engine::Component, public ModelController::IDecisionActionComponent {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize(Engine::Ref<Engine::GameObject>) override {}
    /// Waits for an open pause menu first, and does nothing if the player leaves for the title from there.
    Engine::Routine StartDecisionActionCoroutine() override;
    /// A busy scene manager drops the request.
    void ToTitle();

private:
    Engine::AssetRef<Engine::Template> endingVRGuidancePrefab;
    float fadeinTime = 1;
    float waitTime = 0;  ///< Scaled seconds that the panel stays between the fades.
    float fadeoutTime = 1;
    TitleWindowType startTitleType = TitleWindowType::Top;
};

}  // namespace Corvalen
