#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/load_handle.h"
#include "game/core/audio/audio_source_manager.h"
#include "game/core/singleton_component.h"

namespace Corvalen::Data {
class ScriptableAudioData;
}

namespace Corvalen::EngineLibrary {

class AudioControlUnit;

/// Plays all music, effects, voices and ambient sound. Nothing but `Initialize` may be called before that has ended.
///
/// Keys are asset addresses; one that does not load plays nothing, quietly. Times are scaled seconds. Stopping a type
/// leaves its group silent until `PlayAudioMixer` brings it back, which `PlayBGM` does for itself.
class AudioManager : public Common::System::SingletonComponent<AudioManager>, public AudioTypes {
public:
    using Source = Engine::Ref<Engine::AudioSource>;
    using Clip = Engine::AssetRef<Engine::AudioClip>;
    using Callback = std::function<void()>;
    using ClipCallback = std::function<void(const Clip&)>;
    using SourceCallback = std::function<void(const Source&)>;

    static constexpr char ScritablePath[] = "Data/AudioDefineData";

    /// Without its template the application fails, and the routine never ends.
    Engine::Routine Initialize();
    void LoadAudioDefineData();
    /// Empty until set-up.
    const Engine::Ref<AudioSourceManager>& SourceManager() const { return sourceManager; }

    // Levels.

    /// Applies and saves the six volumes of the options.
    void LoadVolumeParameter();
    void SetVolume(AudioType type, float volume, bool isSave, bool isIgnoreMaxDecibel);
    /// Fades the type's group in from silence to its saved level. Refused while the type is paused.
    void PlayAudioMixer(AudioType audioType, float fadeTime);
    /// Fades the type's group out, then stops its sources.
    void Stop(AudioType type, float fadeTime);
    void Set2DCompressorParameter(const AudioSourceManager::CompressorParameter& param);
    void Set3DCompressorParameter(const AudioSourceManager::CompressorParameter& param);
    void SetDefaultCompressorParameter();

    // Pausing.

    /// A source that is paused part of the way through counts as playing.
    static bool IsPlaying(const Source& source);
    /// Puts a started source within reach of its type's pause and stop, and of its pool once it has ended.
    void AddPlayingAudioSource(const Source& source, AudioType type);
    /// A source started while its type is paused is paused in the next frame.
    void Pause(AudioType audioType);
    void Pause(AudioTypeBit typeBit);
    void Pause(const Source& source);
    void UnPause(AudioType audioType);
    void UnPause(AudioTypeBit typeBit);
    void UnPause(const Source& source);
    /// Forgets which types are paused, without touching any source.
    void RefreshPauseBit() { pauseAudio = 0; }
    bool IsPaused(AudioType type) const { return (pauseAudio & BitOf(type)) != 0; }

    // Music.

    /// The track that is already playing is left alone; any other is cut off.
    void PlayBGM(const std::string& keyName, float fadeTime, float volume, float pitch, bool isLoop, float startTime);
    void StopBGM(float fadeTime);
    bool IsPlayingBGM() const;
    /// `offset` and the gains are decibels.
    void IncreaseBgmVolume(float offset, float time);
    Engine::Routine ChangeBgmVolumeCoroutine(float fromGain, float toGain, float time);

    // Effects.

    /// A cached effect plays inside the call, any other once it has loaded.
    void PlaySE(const std::string& keyName, float volume = 1, float pitch = 1);
    /// Without a source a pooled one is taken, and the effect is dropped when none is free.
    void PlaySE(const Source& audioSource, const Clip& audioClip, float volume, float pitch);
    void LoadSE(const std::string& keyName, ClipCallback onLoaded, bool isCache);
    Clip LoadSE(const std::string& keyName, bool isCache);
    void ClearAllCacheSE() { seCacheDictionary.clear(); }

    // Voices.

    void LoadVoice(const std::string& keyName, ClipCallback onLoaded);
    Engine::LoadHandle<Engine::AudioClip> LoadVoice(const std::string& keyName);
    /// Without a source the 2D voice source speaks.
    void PlayVoice(const Source& audioSource, const std::string& keyName, float volume, float pitch);
    void PlayVoice(const Source& audioSource, const Clip& audioClip, float volume, float pitch);
    void PlayPlayerVoice(const std::string& keyName, SourceCallback onLoaded, float volume, float pitch);
    void PlayPlayerVoice(const Clip& audioClip, float volume, float pitch);
    /// A character's own source is not counted.
    bool IsPlayingVoice() const;
    void StopAllVoice(float fadeTime);

    // Ambient sound.

    void LoadAmbient(const std::string& keyName, ClipCallback onLoaded, bool isCache);
    void PlayAmbient(const std::string& keyName, Engine::Vector3 position, SourceCallback onPlayed, float fadeTime,
                     float volume, bool loop);
    void PlayAmbient(const Source& audioSource, const std::string& keyName, Engine::Vector3 position,
                     SourceCallback onPlayed, float fadeTime, float volume, bool loop);
    /// Fades in to `volume`, times the present volume of a given source. Without a source a pooled one is taken; when
    /// none is free nothing plays and `onPlayed` is not called.
    void PlayAmbient(const Source& audioSource, const Clip& audioClip, Engine::Vector3 position,
                     SourceCallback onPlayed, float fadeTime, float volume, bool loop);
    /// Fades the source out, stops it and gives it back its volume.
    void StopAmbient(const Source& audioSource, float fadeTime, Callback onFinished);
    void PlayAllAmbient(float fadeTime, bool isSceneLoad);
    void StopAllAmbient(float fadeTime, bool isClear);
    void AddAmbientSource(const Engine::Ref<AudioControlUnit>& audioMonitoring);
    void DeleteAmbientSource(const Engine::Ref<AudioControlUnit>& audioMonitoring);
    void ChangeAmbientSpatialBlend(const Source& audioSource, float value, float changeTime);
    void ResetAmbientVolume();
    /// `offset` and the gains are decibels.
    void IncreaseAmbientVolume(float offset, float time);
    Engine::Routine ChangeAmbientVolumeCoroutine(float fromGain, float toGain, float time);

    // Ramps of one source. They leave a source alone, and skip `onFinished`, once it is destroyed or back in its pool.

    Engine::Routine FadeAudio(Source audioSource, float fadeTime, bool isFadeIn, float maxVolume, Callback onFinished);
    Engine::Routine SetAudioSourceVolume(Source audioSource, float fromVolume, float toVolume, float time);
    Engine::Routine FadeAmbientSpatialBlend(Source audioSource, float value, float changeTime, Callback onFinished);

    // The address of a key's clip.

    static std::string GetBGMPath(const std::string& keyName) { return keyName; }
    static std::string GetSePath(const std::string& keyName) { return keyName; }
    static std::string GetVoicePath(const std::string& keyName) { return keyName; }
    static std::string GetAmbientPath(const std::string& keyName) { return keyName; }

private:
    void Update() override;

    std::vector<Source>& PlayingSources(AudioType type);
    void StopSources(AudioType type);
    void PlayOn(const Source& source, AudioType type, const Clip& clip, float volume, float pitch);
    void LoadClip(const std::string& address, ClipCallback onLoaded);
    void LoadThroughCache(const std::string& keyName, const std::string& address, ClipCallback onLoaded, bool isCache);
    Engine::Routine RampSource(Source source, void (Engine::AudioSource::*set)(float), float from, float to, float time,
                               Callback onFinished);

    std::string prefabPath = "AudioSourceManager";
    Engine::Ref<AudioSourceManager> sourceManager;
    Engine::AssetRef<Data::ScriptableAudioData> audioDefineData;
    std::string currentBGMKeyName;
    std::map<std::string, Clip> seCacheDictionary;  ///< Shared by effects and ambient clips.
    std::vector<Engine::Ref<AudioControlUnit>> ambientList;
    std::array<std::vector<Source>, AudioTypeCount> playingAudioSource;
    int pauseAudio = 0;
};

}  // namespace Corvalen::EngineLibrary
