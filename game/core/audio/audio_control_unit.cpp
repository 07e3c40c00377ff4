/*
 * Joins a sound source placed on a scene object to the audio manager's ambient sound. Waking takes
 * the source and its volume, and a unit of the ambient type enlists itself with the manager until
 * it is destroyed. Both play methods start the sound through StartSource, which also files it with
 * the manager, so that an ambient pause or stop reaches it.
 */
#include "game/core/audio/audio_control_unit.h"

#include "engine/assets/fields.h"
#include "game/core/audio/audio_manager.h"

using namespace Engine;

namespace Corvalen::EngineLibrary {

using AudioType = AudioManager::AudioType;

void AudioControlUnit::Describe(Fields& fields) {
    fields("audioType", audioType);
    fields("isSceneFirstPlay", isSceneFirstPlay);
    fields.Operation("PlayAudio", this, &AudioControlUnit::PlayAudio);
    fields.Operation("PlayAudioSource", this, &AudioControlUnit::PlayAudioSource);
    fields.Operation("StopAudioSource", this, &AudioControlUnit::StopAudioSource);
}

void AudioControlUnit::Awake() {
    audioSource = GetComponent<AudioSource>();
    // Read before a fade can change it; the fades below run between 0 and this level.
    startVolume = audioSource->Volume();
    if (audioType == AudioType::Ambient) AudioManager::Instance()->AddAmbientSource(this);
}

void AudioControlUnit::OnDestroy() {
    // While the application quits the manager is left alone, so the order in which the two go does
    // not matter.
    if (audioType == AudioType::Ambient && !isOnQuit) AudioManager::Instance()->DeleteAmbientSource(this);
}

void AudioControlUnit::StartSource() {
    audioSource->Play();
    AudioManager::Instance()->AddPlayingAudioSource(audioSource, AudioType::Ambient);
}

void AudioControlUnit::PlayAudio() {
    if (!AudioManager::IsPlaying(audioSource)) StartSource();
}

void AudioControlUnit::PlayAudioSource(float fadeTime) {
    if (audioSource->IsPlaying()) return;
    // The fade's first step sets the volume, before the device can hear the source.
    StartCoroutine(AudioManager::Instance()->FadeAudio(audioSource, fadeTime, true, startVolume, {}));
    StartSource();
}

void AudioControlUnit::StopAudioSource(float fadeTime) {
    if (fadeTime <= 0) {
        audioSource->Stop();
    } else {
        StartCoroutine(AudioManager::Instance()->FadeAudio(audioSource, fadeTime, false, startVolume, {}));
    }
}

}  // namespace Corvalen::EngineLibrary
