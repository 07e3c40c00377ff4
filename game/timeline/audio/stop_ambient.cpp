/*
 * Stops ambient sound in one of three ways: one sound by name, all through the audio manager, or
 * all through the scene's ambient controller.
 */
#include "game/timeline/audio/stop_ambient.h"

#include "game/core/audio/audio_ambient_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void StopAmbientBehaviour::Describe(Fields& fields) {
    fields("stopAmbientName", stopAmbientName);
    fields("fadeTime", fadeTime);
    fields("useAudioMixer", useAudioMixer);
}

void StopAmbientBehaviour::Act(Playable&) {
    const auto scene = PlayingSceneController::Instance();
    // This test covers the audio manager's way too, so without a playing scene nothing is stopped.
    if (!scene) return;
    // A name takes precedence, and `useAudioMixer` then has no effect.
    if (!stopAmbientName.empty())
        scene->GetAudioAmbientController().StopAmbient(stopAmbientName, fadeTime);
    else if (useAudioMixer)
        EngineLibrary::AudioManager::Instance()->StopAllAmbient(fadeTime, true);
    else
        scene->GetAudioAmbientController().StopAmbient(SkyboxTypeBit::None, fadeTime);
}

}  // namespace Corvalen::TimelineAction
