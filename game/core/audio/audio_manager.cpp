/*
 * Runs the set-up, levels, pausing and housekeeping of the audio manager. Initialize creates the
 * AudioSourceManager that the level calls are handed to. Started sources are kept in one list per
 * playable type; pausing or stopping a type walks its list, and Update takes out those that have
 * ended and gives them back through sourceManager. The bit of a paused type outlasts the sources
 * listed at that moment, so that sounds started later are held as well.
 */
#include "game/core/audio/audio_manager.h"

#include "engine/assets/template.h"
#include "engine/scene/application.h"
#include "game/core/audio/scriptable_audio_data.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/platform/platform_sub_system.h"
#include "game/core/resource_manager.h"

using namespace Engine;
using Common::ResourceManager;

namespace Corvalen::EngineLibrary {

Routine AudioManager::Initialize() {
    const auto handle = ResourceManager::Instance()->LoadResourceAsyncByAddress<Template>(prefabPath);
    co_await handle;
    if (const Ref<GameObject> object = Instantiate(handle.Result(), GetTransform())) {
        sourceManager = object->GetComponent<AudioSourceManager>();
    }
    if (!sourceManager) {
        Application::Fail("the audio template \"" + prefabPath + "\" cannot be loaded");
        // The set-up must not go on without sound sources; the run ends with this frame.
        co_await WaitUntil([] { return false; });
    }
    sourceManager->Initialize();
    LoadAudioDefineData();
    Set2DCompressorParameter(Platform::CardboardPlatformSubSystem::COMPRESSOR_PARAM);
    Set3DCompressorParameter(Platform::CardboardPlatformSubSystem::COMPRESSOR_PARAM);
}

void AudioManager::LoadAudioDefineData() {
    // A second call keeps the table already loaded. While there is none, PlayBGM leaves the gain
    // of the music as it is.
    if (audioDefineData) return;
    audioDefineData = ResourceManager::Instance()->LoadResource<Data::ScriptableAudioData>(ScritablePath);
}

void AudioManager::Update() {
    // Frames also pass while Initialize waits for its template, and there is nothing to give
    // sources back to yet.
    if (!sourceManager) return;
    for (const AudioType type : PlayableTypes) {
        // Pausing again in each frame catches the sources started since the last one. The sweep
        // below is skipped, because a source paused at position 0 would look ended and be given
        // back.
        if (IsPaused(type)) {
            Pause(type);
            continue;
        }
        std::vector<Source>& sources = PlayingSources(type);
        // Going backwards, an erase moves only entries already checked: with three sources and the
        // one at 1 ended, the one at 2 slides to 1 and the loop goes on at 0.
        for (size_t index = sources.size(); index-- > 0;) {
            if (IsPlaying(sources[index])) continue;
            // A copy, because erase overwrites or destroys the element that a reference would
            // name.
            const Source source = sources[index];
            sources.erase(sources.begin() + index);
            sourceManager->SinkAudioSource(source, type);
        }
    }
}

void AudioManager::LoadVolumeParameter() {
    const auto& options = ParameterManager::Instance().OptionParamter();
    SetVolume(AudioType::Master, options.MasterVolume(), true, true);
    SetVolume(AudioType::Bgm, options.BgmVolume(), true, true);
    SetVolume(AudioType::Se, options.SeVolume(), true, true);
    SetVolume(AudioType::Ambient, options.AmbientVolume(), true, true);
    SetVolume(AudioType::Voice, options.VoiceVolume(), true, true);
    SetVolume(AudioType::PlayerVoice, options.PlayerVoiceVolume(), true, true);
}

void AudioManager::SetVolume(AudioType type, float volume, bool isSave, bool isIgnoreMaxDecibel) {
    sourceManager->SetMixerVolume(type, volume, isSave, isIgnoreMaxDecibel);
}

void AudioManager::PlayAudioMixer(AudioType audioType, float fadeTime) {
    if (!IsPaused(audioType)) sourceManager->PlayAudioMixer(audioType, fadeTime);
}

void AudioManager::Stop(AudioType type, float fadeTime) {
    // The sources stop in the callback, after the fade; stopping them here would cut it short.
    sourceManager->StopAudioMixer(type, fadeTime, [this, type] { StopSources(type); });
}

void AudioManager::StopSources(AudioType type) {
    for (const Source& source : PlayingSources(type)) {
        if (source) source->Stop();
    }
}

void AudioManager::Set2DCompressorParameter(const AudioSourceManager::CompressorParameter& param) {
    sourceManager->Set2DCompressorParameter(param);
}

void AudioManager::Set3DCompressorParameter(const AudioSourceManager::CompressorParameter& param) {
    sourceManager->Set3DCompressorParameter(param);
}

void AudioManager::SetDefaultCompressorParameter() {
    sourceManager->SetDefaultCompressorParameter();
}

bool AudioManager::IsPlaying(const Source& source) {
    // The position covers a source paused part of the way, IsPlaying one that has just started and
    // is still at 0. An empty reference is not playing, so Update drops its entry.
    return source && (source->Time() != 0 || source->IsPlaying());
}

std::vector<AudioManager::Source>& AudioManager::PlayingSources(AudioType type) {
    return playingAudioSource[IsPlayable(type) ? static_cast<int>(type) : 0];
}

void AudioManager::AddPlayingAudioSource(const Source& source, AudioType type) {
    if (IsPlayable(type)) PlayingSources(type).push_back(source);
}

void AudioManager::Pause(AudioType audioType) {
    pauseAudio |= BitOf(audioType);
    for (const Source& source : PlayingSources(audioType)) Pause(source);
}

void AudioManager::Pause(AudioTypeBit typeBit) {
    for (const AudioType type : PlayableTypes) {
        // A mask can name several types at once; bits outside PlayableTypes do nothing.
        if (static_cast<int>(typeBit) & BitOf(type)) Pause(type);
    }
}

void AudioManager::Pause(const Source& source) {
    if (IsPlaying(source)) source->Pause();
}

void AudioManager::UnPause(AudioType audioType) {
    for (const Source& source : PlayingSources(audioType)) UnPause(source);
    pauseAudio &= ~BitOf(audioType);
}

void AudioManager::UnPause(AudioTypeBit typeBit) {
    for (const AudioType type : PlayableTypes) {
        if (static_cast<int>(typeBit) & BitOf(type)) UnPause(type);
    }
}

void AudioManager::UnPause(const Source& source) {
    // This also starts a source that was paused at position 0, but never one that has ended or been stopped.
    if (source) source->UnPause();
}

}  // namespace Corvalen::EngineLibrary
