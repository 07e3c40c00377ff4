#pragma once

#include <string>

#include "game/gaze/characters/base_model_controller.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct SetDefaultAnimationParameter {
    bool isPlayer = false;  ///< The player's body instead of the bound model.
    std::string stateName;
    int layer = 0;

    void Describe(Engine::Fields& fields);
};

/// Switches a model to a state, which is then also the one it returns to.
class SetDefaultAnimationBehaviour final : public ParameterBehaviour<SetDefaultAnimationParameter>,
                                           public Bound<ModelController::IModelController> {
private:
    void Act(Engine::Playable& playable) override;
};

class SetDefaultAnimationClip final : public ParameterClip<SetDefaultAnimationBehaviour> {
public:
    std::optional<float> Duration() const override { return 1.0f / 12; }
};

class SetDefaultAnimationMixerBehaviour final : public BindingMixer<SetDefaultAnimationBehaviour> {};
class SetDefaultAnimationTrack final : public ActionTrack<SetDefaultAnimationClip, SetDefaultAnimationMixerBehaviour> {
};

}  // namespace Corvalen::TimelineAction
