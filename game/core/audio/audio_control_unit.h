#pragma once

#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_types.h"

namespace Corvalen::EngineLibrary {

/// Lets the audio manager start and stop the sound source on this object with the rest of the ambient sound.
class AudioControlUnit : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Whether a scene load starts it.
    bool IsSceneFirstPlay() const { return isSceneFirstPlay; }
    /// The volume that the source was authored with.
    float GetVolume() const { return startVolume; }

    /// Starts the source at its present volume, unless it is playing or paused.
    void PlayAudio();
    /// Fades the source in to its authored volume, unless it is playing.
    void PlayAudioSource(float fadeTime);
    /// With no time the source stops; a fade leaves it playing at volume 0.
    void StopAudioSource(float fadeTime);

protected:
    void Awake() override;
    void OnApplicationQuit() override { isOnQuit = true; }
    void OnDestroy() override;

private:
    void StartSource();

    AudioTypes::AudioType audioType = AudioTypes::AudioType::Ambient;
    bool isSceneFirstPlay = true;

    Engine::Ref<Engine::AudioSource> audioSource;
    float startVolume = 1;
    bool isOnQuit = false;
};

}  // namespace Corvalen::EngineLibrary
