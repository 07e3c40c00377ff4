/*
 * Switches a character's look-at on for a tutorial visit and off for good at the first frame in
 * which the field's director is found playing.
 */
#include "game/gaze/tutorial/tutorial_look_at_controller.h"

#include "engine/assets/fields.h"
#include "engine/sequencer/playable_director.h"
#include "game/gaze/characters/look_player_component.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void TutorialLookAtController::Describe(Fields& fields) {
    fields("lookPlayerComponent", lookPlayerComponent);
}

void TutorialLookAtController::Start() {
    // Leaving here keeps isLookAt false, so Update never reaches the missing component.
    if (!lookPlayerComponent) return;
    isLookAt = Visit::Value(Visit::Keys::IsPlayTutorial) != 0;
    lookPlayerComponent->SetIsLook(isLookAt);
    playableDirector = Visit::FieldDirector();
}

void TutorialLookAtController::Update() {
    if (!isLookAt || !playableDirector || !playableDirector->IsPlaying()) return;
    // Nothing sets this again after Start, so a director that stops does not bring the look back.
    isLookAt = false;
    lookPlayerComponent->SetIsLook(false);
}

}  // namespace Corvalen::ModelController
