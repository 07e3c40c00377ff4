#pragma once

#include <string>

#include "game/gaze/action_components.h"

namespace Corvalen::ModelController {

class IKLookAtController;

/// Makes a character look back at the player while gazed. A record, for a component to embed.
class LookAtActionComponent final : public IGazedAtActionComponent {
public:
    void Describe(Engine::Fields& fields);
    void Initialize(Engine::Ref<Engine::GameObject> target) override;
    void OnGazedAtAction(bool isGazed) override;

private:
    Engine::Ref<IKLookAtController> ikLookAt;
    std::string lookAtVoiceID;
};

}  // namespace Corvalen::ModelController
