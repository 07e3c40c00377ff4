/*
 * Changes the animation state of the bound model, or of the player's model if the parameter asks
 * for it.
 */
#include "game/timeline/characters/set_default_animation.h"

#include "game/playing/player/player_controller.h"
#include "game/playing/player/player_model_controller.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void SetDefaultAnimationParameter::Describe(Fields& fields) {
    fields("isPlayer", isPlayer);
    fields("stateName", stateName);
    fields("layer", layer);
}

void SetDefaultAnimationBehaviour::Act(Playable&) {
    Ref<ModelController::IModelController> model = bound;
    if (parameter->isPlayer) {
        const auto player = Player::PlayerController::Instance();
        // This replaces even a bound model. Without a player the model is null and nothing
        // changes; there is no return to the binding.
        model = player ? player->GetPlayerModelController() : nullptr;
    }
    if (model) model->ChangeAnimation(parameter->stateName, parameter->layer);
}

}  // namespace Corvalen::TimelineAction
