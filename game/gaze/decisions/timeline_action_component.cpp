/*
 * Plays one timeline as the outcome of a decision, then returns the field's characters to normal.
 * Initialize picks the director, and the decision routine does nothing without one.
 */
#include "game/gaze/decisions/timeline_action_component.h"

#include "engine/assets/fields.h"
#include "engine/sequencer/playable_director.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void TimelineActionComponent::Describe(Fields& fields) {
    fields("playableTimeline", playableTimeline);
    fields("isFinishedAnimationReset", isFinishedAnimationReset);
}

void TimelineActionComponent::Read(const Node& node, ReadContext& context) {
    // A bare name sets only the timeline and leaves isFinishedAnimationReset as it was, true by
    // default.
    if (node.IsScalar())
        ReadValue(playableTimeline, node, context);
    else
        Fields::Of(*this).Read(node, context);
}

void TimelineActionComponent::Initialize(Ref<GameObject> target) {
    // Outside a field, the target's own director is used.
    decisionPlayableDirector = Visit::TheField() ? Visit::FieldDirector() : target->GetComponent<PlayableDirector>();
}

Routine TimelineActionComponent::StartDecisionActionCoroutine() {
    const Ref<PlayableDirector> director = decisionPlayableDirector;
    if (!director) co_return;
    director->Play(playableTimeline);
    co_await WaitWhilePlaying(director);

    const auto field = Visit::TheField();
    // The field is fetched after the wait, as it may have gone while the timeline played.
    if (!field) co_return;
    // A paused timeline keeps its time, and its characters their poses.
    if (isFinishedAnimationReset && (!director || director->Time() <= 0)) field->RestartAnimation();
    field->DisableEventFlagAnimation();
}

}  // namespace Corvalen::ModelController
