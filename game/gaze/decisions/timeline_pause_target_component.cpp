/*
 * Ties a gaze target to a timeline pause through a shared key. Awake gives the key to the target,
 * and a decision writes 0 under it to release the pause.
 */
#include "game/gaze/decisions/timeline_pause_target_component.h"

#include "engine/assets/fields.h"
#include "engine/sequencer/playable_director.h"
#include "game/gaze/targets/gazed_at_object_action.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void TimelinePauseTargetComponent::Describe(Fields& fields) {
    fields("key", key);
}

void TimelinePauseTargetComponent::Awake() {
    GetComponent<GazedAtObjectAction>()->SetTimelinePauseKey(key);
}

Routine TimelinePauseTargetComponent::StartDecisionActionCoroutine() {
    Visit::SetValue(key, 0);
    // Only a pause that still waits will take the state off again.
    const auto director = Visit::FieldDirector();
    // A valid graph that is not playing marks a timeline that is still held.
    if (director && director->IsGraphValid() && !director->IsPlaying())
        Visit::ThePlayer()->SetActionState(Visit::ActionState::TimelinePause, false);
    co_await NextFrame();
}

}  // namespace Corvalen::ModelController
