#pragma once

#include "engine/scene/component.h"
#include "game/gaze/action_components.h"
#include "game/playing/phone/phone_message_data.h"

namespace Corvalen {

/// Shows the opening chat over the field, and goes on to the opening field when it closes.
class OPPhoneMessageSceneController : public Engine::Component, public ModelController::IDecisionActionComponent {
public:
    void Initialize(Engine::Ref<Engine::GameObject>) override {}
    /// Ends once the chat has been started.
    Engine::Routine StartDecisionActionCoroutine() override;

private:
    Engine::AssetRef<Data::PhoneMessageData> messageData;
    bool isLoaded = false;
};

}  // namespace Corvalen
