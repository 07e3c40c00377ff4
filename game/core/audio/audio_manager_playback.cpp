/*
 * Plays music, effects, voices and ambient sound, and fades them. A play call with a key loads the
 * clip, for effects and ambient sound by way of a shared cache, and a callback then starts it with
 * PlayOn, which files the source for pausing and for Update. The load callbacks capture by value,
 * since a load may end after the caller has returned. Music and whole groups fade through the
 * mixer; single sources fade through RampSource, which leaves a source alone once its loan is
 * over.
 */
#include "game/core/audio/audio_control_unit.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/scriptable_audio_data.h"
#include "game/core/resource_manager.h"

using namespace Engine;
using Common::ResourceManager;

namespace Corvalen::EngineLibrary {

void AudioManager::LoadClip(const std::string& address, ClipCallback onLoaded) {
    ResourceManager::Instance()->LoadResourceAsyncByAddress<AudioClip>(
        address,
        [onLoaded](const Clip& clip) {
            // Whoever plays or caches the clip keeps it alive; otherwise every line spoken would stay for the whole
            // run.
            ResourceManager::Instance()->ReleaseResource(clip);
            if (onLoaded) onLoaded(clip);
        },
        this);
}

void AudioManager::LoadThroughCache(const std::string& keyName, const std::string& address, ClipCallback onLoaded,
                                    bool isCache) {
    // A hit calls back before this method returns, a miss once the clip has loaded, so a caller
    // must have its state ready beforehand. An effect and an ambient sound of one key can share an
    // entry, because both paths are the key itself.
    if (const auto cached = seCacheDictionary.find(keyName); cached != seCacheDictionary.end()) {
        if (onLoaded) onLoaded(cached->second);
        return;
    }
    LoadClip(address, [=, this](const Clip& clip) {
        if (isCache) seCacheDictionary[keyName] = clip;
        if (onLoaded) onLoaded(clip);
    });
}

void AudioManager::PlayOn(const Source& source, AudioType type, const Clip& clip, float volume, float pitch) {
    source->SetClip(clip);
    // Set before Play, so that an ambient sound, which passes 0, is not heard ahead of its fade.
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->Play();
    AddPlayingAudioSource(source, type);
}

void AudioManager::PlayBGM(const std::string& keyName, float fadeTime, float volume, float pitch, bool isLoop,
                           float startTime) {
    if (IsPlayingBGM()) {
        // The name counts only while the source plays, so a track that has ended can be asked for
        // again.
        if (keyName == currentBGMKeyName) return;
        sourceManager->AudioSourceBGM()->Stop();
    }
    LoadClip(GetBGMPath(keyName), [=, this](const Clip& clip) {
        const Source& source = sourceManager->AudioSourceBGM();
        source->SetClip(clip);
        source->SetLoop(isLoop);
        source->SetTime(startTime);
        currentBGMKeyName = keyName;
        if (audioDefineData) {
            const auto& records = audioDefineData->BgmAudioDataList();
            const auto record =
                std::ranges::find(records, keyName, &Data::ScriptableAudioData::AudioDefineData::SoundKey);
            // A track without a record gets 0 dB, so that the gain of the track before it does not
            // carry over. This also replaces an offset left by IncreaseBgmVolume.
            sourceManager->SetBGMDuckVolumeParameter(record == records.end() ? 0 : record->Gain());
        }
        // The volume goes to the group, while the source itself plays at 1. The call goes straight
        // to sourceManager, so a pause of the music does not refuse it as this class's own
        // PlayAudioMixer would.
        sourceManager->PlayAudioMixer(AudioType::Bgm, fadeTime, volume);
        PlayOn(source, AudioType::Bgm, clip, 1, pitch);
    });
}

// Goes further than Stop: the source also gives up its clip, which it would otherwise go on
// holding, and the track's name is forgotten.
void AudioManager::StopBGM(float fadeTime) {
    sourceManager->StopAudioMixer(AudioType::Bgm, fadeTime, [this] {
        const Source& source = sourceManager->AudioSourceBGM();
        source->Stop();
        currentBGMKeyName.clear();
        if (source->Clip()) ResourceManager::Instance()->ReleaseResource(source->Clip());
        source->SetClip({});
    });
}

bool AudioManager::IsPlayingBGM() const {
    // Asks the source itself, so unlike the static IsPlaying it does not count music that is
    // paused part of the way.
    return sourceManager->AudioSourceBGM()->IsPlaying();
}

void AudioManager::IncreaseBgmVolume(float offset, float time) {
    const float current = sourceManager->GetBGMDuckVolumeParameter();
    // Offsets add up: from -3 dB an offset of -6 ramps to -9, and a later +6 returns to -3.
    StartCoroutine(ChangeBgmVolumeCoroutine(current, current + offset, time));
}

Routine AudioManager::ChangeBgmVolumeCoroutine(float fromGain, float toGain, float time) {
    co_await Ramp(time, [&](float t) { sourceManager->SetBGMDuckVolumeParameter(std::lerp(fromGain, toGain, t)); });
}

void AudioManager::PlaySE(const std::string& keyName, float volume, float pitch) {
    LoadSE(keyName, [=, this](const Clip& clip) { PlaySE({}, clip, volume, pitch); }, false);
}

void AudioManager::PlaySE(const Source& audioSource, const Clip& audioClip, float volume, float pitch) {
    const Source source = audioSource ? audioSource : sourceManager->ScoopAudioSource(AudioType::Se);
    if (source) PlayOn(source, AudioType::Se, audioClip, volume, pitch);
}

void AudioManager::LoadSE(const std::string& keyName, ClipCallback onLoaded, bool isCache) {
    LoadThroughCache(keyName, GetSePath(keyName), std::move(onLoaded), isCache);
}

AudioManager::Clip AudioManager::LoadSE(const std::string& keyName, bool isCache) {
    if (const auto cached = seCacheDictionary.find(keyName); cached != seCacheDictionary.end()) return cached->second;
    const Clip clip = ResourceManager::Instance()->LoadResource<AudioClip>(GetSePath(keyName));
    // A failed load is not cached, so the next call tries again.
    if (clip && isCache) seCacheDictionary[keyName] = clip;
    return clip;
}

void AudioManager::LoadVoice(const std::string& keyName, ClipCallback onLoaded) {
    LoadClip(GetVoicePath(keyName), std::move(onLoaded));
}

LoadHandle<AudioClip> AudioManager::LoadVoice(const std::string& keyName) {
    // Does not pass through LoadClip, so the release made there does not happen for this handle.
    return ResourceManager::Instance()->LoadResourceAsyncByAddress<AudioClip>(GetVoicePath(keyName));
}

void AudioManager::PlayVoice(const Source& audioSource, const std::string& keyName, float volume, float pitch) {
    LoadVoice(keyName, [=, this](const Clip& clip) { PlayVoice(audioSource, clip, volume, pitch); });
}

void AudioManager::PlayVoice(const Source& audioSource, const Clip& audioClip, float volume, float pitch) {
    PlayOn(audioSource ? audioSource : sourceManager->AudioSource2DVoice(), AudioType::Voice, audioClip, volume, pitch);
}

void AudioManager::PlayPlayerVoice(const std::string& keyName, SourceCallback onLoaded, float volume, float pitch) {
    LoadVoice(keyName, [=, this](const Clip& clip) {
        PlayPlayerVoice(clip, volume, pitch);
        if (onLoaded) onLoaded(sourceManager->AudioSourcePlayerVoice());
    });
}

void AudioManager::PlayPlayerVoice(const Clip& audioClip, float volume, float pitch) {
    PlayOn(sourceManager->AudioSourcePlayerVoice(), AudioType::PlayerVoice, audioClip, volume, pitch);
}

bool AudioManager::IsPlayingVoice() const {
    return sourceManager->AudioSource2DVoice()->IsPlaying() || sourceManager->AudioSourcePlayerVoice()->IsPlaying();
}

void AudioManager::StopAllVoice(float fadeTime) {
    Stop(AudioType::PlayerVoice, fadeTime);
    // Also reaches a character's own source, since PlayVoice files it under Voice.
    Stop(AudioType::Voice, fadeTime);
}

void AudioManager::LoadAmbient(const std::string& keyName, ClipCallback onLoaded, bool isCache) {
    LoadThroughCache(keyName, GetAmbientPath(keyName), std::move(onLoaded), isCache);
}

void AudioManager::PlayAmbient(const std::string& keyName, Vector3 position, SourceCallback onPlayed, float fadeTime,
                               float volume, bool loop) {
    PlayAmbient({}, keyName, position, std::move(onPlayed), fadeTime, volume, loop);
}

void AudioManager::PlayAmbient(const Source& audioSource, const std::string& keyName, Vector3 position,
                               SourceCallback onPlayed, float fadeTime, float volume, bool loop) {
    const auto play = [=, this](const Clip& clip) {
        PlayAmbient(audioSource, clip, position, onPlayed, fadeTime, volume, loop);
    };
    LoadAmbient(keyName, play, false);
}

void AudioManager::PlayAmbient(const Source& audioSource, const Clip& audioClip, Vector3 position,
                               SourceCallback onPlayed, float fadeTime, float volume, bool loop) {
    const Source source = audioSource ? audioSource : sourceManager->ScoopAudioSource(AudioType::Ambient);
    if (!source) return;
    // Read before PlayOn sets the volume to 0. A given source at 0.5 and a volume of 0.8 fade in
    // to 0.4; a pooled source counts as 1 and ends at 0.8.
    const float baseVolume = audioSource ? source->Volume() : 1;
    source->GetTransform()->SetPosition(position);
    source->SetLoop(loop);
    PlayOn(source, AudioType::Ambient, audioClip, 0, source->Pitch());
    StartCoroutine(FadeAudio(source, fadeTime, true, baseVolume * volume, {}));
    // Hands over the source, pooled or not, which the caller needs for a later StopAmbient.
    if (onPlayed) onPlayed(source);
}

void AudioManager::StopAmbient(const Source& audioSource, float fadeTime, Callback onFinished) {
    if (!audioSource) return;
    const float volume = audioSource->Volume();
    StartCoroutine(FadeAudio(audioSource, fadeTime, false, volume, [=] {
        // Stopped first: were the volume restored before that, the faded sound could be heard
        // again for a moment.
        audioSource->Stop();
        audioSource->SetVolume(volume);
        if (onFinished) onFinished();
    }));
}

void AudioManager::PlayAllAmbient(float fadeTime, bool isSceneLoad) {
    // The group opens even while ambient sound is paused; only the units are held back. They start
    // with a fade of 0, because the group does the fading.
    sourceManager->PlayAudioMixer(AudioType::Ambient, fadeTime);
    if (IsPaused(AudioType::Ambient)) return;
    for (const Ref<AudioControlUnit>& unit : ambientList) {
        if (!isSceneLoad || unit->IsSceneFirstPlay()) unit->PlayAudioSource(0);
    }
}

void AudioManager::StopAllAmbient(float fadeTime, bool isClear) {
    sourceManager->StopAudioMixer(AudioType::Ambient, fadeTime, [this, isClear] {
        for (const Ref<AudioControlUnit>& unit : ambientList) unit->StopAudioSource(0);
        if (isClear) ambientList.clear();
        // Stops the ambient sources that belong to no unit, such as pooled ones.
        StopSources(AudioType::Ambient);
    });
}

void AudioManager::AddAmbientSource(const Ref<AudioControlUnit>& audioMonitoring) {
    ambientList.push_back(audioMonitoring);
}

void AudioManager::DeleteAmbientSource(const Ref<AudioControlUnit>& audioMonitoring) {
    std::erase(ambientList, audioMonitoring);
}

void AudioManager::ChangeAmbientSpatialBlend(const Source& audioSource, float value, float changeTime) {
    StartCoroutine(FadeAmbientSpatialBlend(audioSource, value, changeTime, {}));
}

void AudioManager::ResetAmbientVolume() {
    sourceManager->SetAmbientDuckVolumeParameter(0);
}

void AudioManager::IncreaseAmbientVolume(float offset, float time) {
    const float current = sourceManager->GetAmbientDuckVolumeParameter();
    StartCoroutine(ChangeAmbientVolumeCoroutine(current, current + offset, time));
}

Routine AudioManager::ChangeAmbientVolumeCoroutine(float fromGain, float toGain, float time) {
    co_await Ramp(time, [&](float t) { sourceManager->SetAmbientDuckVolumeParameter(std::lerp(fromGain, toGain, t)); });
}

Routine AudioManager::FadeAudio(Source audioSource, float fadeTime, bool isFadeIn, float maxVolume,
                                Callback onFinished) {
    // A fade-out starts at maxVolume, not at the level of the moment, which is why StopAmbient
    // reads the volume first.
    return RampSource(audioSource, &AudioSource::SetVolume, isFadeIn ? 0 : maxVolume, isFadeIn ? maxVolume : 0,
                      fadeTime, std::move(onFinished));
}

Routine AudioManager::SetAudioSourceVolume(Source audioSource, float fromVolume, float toVolume, float time) {
    return RampSource(audioSource, &AudioSource::SetVolume, fromVolume, toVolume, time, {});
}

Routine AudioManager::FadeAmbientSpatialBlend(Source audioSource, float value, float changeTime, Callback onFinished) {
    // The blend is read below before RampSource can check the source. An empty one ends the
    // routine without onFinished.
    if (!audioSource) co_return;
    co_await RampSource(audioSource, &AudioSource::SetSpatialBlend, audioSource->SpatialBlend(), value, changeTime,
                        std::move(onFinished));
}

// Takes its arguments by value, since it can run on long after the call. At each step the source
// must still exist and have the loan number it had at the start. If it goes back to its pool
// halfway through, the remaining steps leave it alone and onFinished is skipped, so a fade cannot
// disturb the next user's sound. From 0.8 to 0, a t of 0.25 gives 0.6.
Routine AudioManager::RampSource(Source source, void (AudioSource::*set)(float), float from, float to, float time,
                                 Callback onFinished) {
    const int loan = sourceManager->Pool().LoanNumber(source);
    const auto isStillOurs = [&] { return source && sourceManager->Pool().LoanNumber(source) == loan; };
    co_await Ramp(time, [&](float t) {
        if (isStillOurs()) (*source.*set)(std::lerp(from, to, t));
    });
    if (isStillOurs() && onFinished) onFinished();
}

}  // namespace Corvalen::EngineLibrary
