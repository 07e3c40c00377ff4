/*
 * Starts a separate fade for each of several named ambient sounds, all towards the clip's one
 * volume and over the same time. The names are two fixed keys and the list that `WaveConroller`
 * keeps.
 */
#include "game/timeline/audio/set_wave_volume.h"

#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_ambient_controller.h"
#include "game/core/audio/audio_manager.h"
#include "game/playing/field/wave_conroller.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void SetWaveVolumeParameter::Describe(Fields& fields) {
    fields("volume", volume);
    fields("fadeTime", fadeTime);
}

void SetWaveVolumeBehaviour::Act(Playable&) {
    FadeWave("amb_1_0002");
    FadeWave("amb_1_0002_02");
    for (const char* keyName : WaveConroller::AudioNames) FadeWave(keyName);
}

void SetWaveVolumeBehaviour::FadeWave(std::string_view keyName) const {
    const auto scene = PlayingSceneController::Instance();
    const auto audio = EngineLibrary::AudioManager::Instance();
    if (!scene || !audio) return;
    const auto wave = scene->GetAudioAmbientController().GetAmbientParameter(keyName);
    // A sound that is unknown to the controller or has no source is passed over, and the remaining
    // names still get their fade.
    if (!wave || !wave->audioSource) return;
    // Starting from the present volume avoids a jump: a source at 0.8 with a target of 0 begins
    // its fade at 0.8.
    StartRoutine(audio->SetAudioSourceVolume(wave->audioSource, wave->audioSource->Volume(), parameter->volume,
                                             parameter->fadeTime));
}

}  // namespace Corvalen::TimelineAction
