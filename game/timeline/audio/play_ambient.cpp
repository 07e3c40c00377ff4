/*
 * Asks the current playing scene's ambient controller to start a named sound with the clip's fade
 * time.
 */
#include "game/timeline/audio/play_ambient.h"

#include "game/core/audio/audio_ambient_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void PlayAmbientBehaviour::Describe(Fields& fields) {
    fields("ambientName", ambientName);
    fields("fadeTime", fadeTime);
}

void PlayAmbientBehaviour::Act(Playable&) {
    const auto scene = PlayingSceneController::Instance();
    // An empty name or a missing scene makes the clip do nothing.
    if (scene && !ambientName.empty()) scene->GetAudioAmbientController().PlayAmbient(ambientName, fadeTime);
}

}  // namespace Corvalen::TimelineAction
