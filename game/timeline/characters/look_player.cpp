/*
 * Checks in each frame whether one of the mixer's inputs is playing, and passes the answer to the
 * bound look component.
 */
#include "game/timeline/characters/look_player.h"

#include <algorithm>

namespace Corvalen::TimelineAction {

using namespace Engine;

void LookPlayerMixerBehaviour::OnFrame(Playable& playable, const FrameData&) {
    if (!lookPlayer) lookPlayer = BoundComponent<ModelController::LookPlayerComponent>(playable.Binding());
    if (!lookPlayer) return;
    const bool isInClip = std::ranges::any_of(playable.Inputs(), &Playable::IsPlaying);
    // std::exchange stores the new state and returns the old one, so SetIsLook is called only on a
    // change.
    if (std::exchange(isEnable, isInClip) != isInClip) lookPlayer->SetIsLook(isInClip);
}

}  // namespace Corvalen::TimelineAction
