#pragma once

#include "engine/scene/component.h"
#include "game/core/parameters/option_types.h"

namespace Corvalen {

class OptionTopIcon;

/// The menu's play-mode switch. It works on the Cardboard device, between `Initialize` and `End`.
class PlayModeChangeController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Initialize();
    /// Steps on: viewer, gyroscope, swipe.
    void PlayModeChange();
    /// Saves the choice if it is a new one.
    void End();

private:
    Engine::Ref<OptionTopIcon> playModeIcon;
    OptionTypes::PlayModeType playMode = OptionTypes::PlayModeType::VR;
    bool canChange = false;
};

}  // namespace Corvalen
