/*
 * Shows a templated object on the player's canvas for as long as its timeline plays. The template
 * must carry a PlayableDirector on its root, as the routine uses it unchecked.
 */
#include "game/gaze/decisions/to_ui_event_component.h"

#include "engine/assets/fields.h"
#include "engine/sequencer/playable_director.h"
#include "game/gaze/visit.h"
#include "game/playing/player/player_ui_canvas_controller.h"

namespace Corvalen::ModelController {

using namespace Engine;

void ToUIEventComponent::Describe(Fields& fields) {
    fields("sceneEventPrefab", sceneEventPrefab);
    fields("timelineAsset", timelineAsset);
}

Routine ToUIEventComponent::StartDecisionActionCoroutine() {
    const Ref<GameObject> shown = Visit::ThePlayer()->UICanvasController()->CreateObject(sceneEventPrefab);
    const auto director = shown->GetComponent<PlayableDirector>();
    director->Play(timelineAsset);
    co_await WaitWhilePlaying(director);
    // The object belongs to this routine, which removes it once the director stops playing.
    Destroy(shown);
}

}  // namespace Corvalen::ModelController
