/*
 * Plays the clip's animation on the bound animator, or on the player's when nothing is bound. Act
 * stores the graph that PlayClip returns, and OnClipStop stops and drops the latest one.
 */
#include "game/timeline/characters/change_player_animation.h"

#include "game/playing/player/player_controller.h"
#include "game/playing/player/player_model_controller.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void ChangePlayerAnimationBehaviour::Act(Playable&) {
    if (!bound) {
        const auto player = Player::PlayerController::Instance();
        if (player && player->GetPlayerModelController()) bound = player->GetPlayerModelController()->GetAnimator();
    }
    if (bound) playingGraphList.push_back(bound->PlayClip(parameter->AnimationClip));
}

void ChangePlayerAnimationBehaviour::OnClipStop(Playable&, const FrameData&) {
    // Act stores nothing when it finds no animator, and back() on an empty vector is undefined.
    if (playingGraphList.empty()) return;
    if (bound) bound->StopClip(playingGraphList.back());
    playingGraphList.pop_back();
}

std::shared_ptr<PlayableBehaviour> ChangePlayerAnimationClip::CreateBehaviour() {
    // Act reads the animation from the parameter, so it has to be filled in before the behaviour
    // gets it.
    parameter->AnimationClip = Clip();
    const auto behaviour = std::make_shared<ChangePlayerAnimationBehaviour>();
    behaviour->Initialize(parameter);
    return behaviour;
}

}  // namespace Corvalen::TimelineAction
