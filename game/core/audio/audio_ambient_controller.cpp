/*
 * Keeps a list of ambient sounds by key, and starts, stops and prunes them through AudioManager.
 * An entry describes a sound and can outlive its playing; its audioSource is filled when the sound
 * gets a source and emptied when that source returns to the pool. Playing takes two steps:
 * PlayAmbient asks for the clip, and StartLoaded begins the sound once the clip has arrived. A
 * scene change drops the entries whose time-of-day bits do not match the new scene. Without an
 * AudioManager nothing is played or stopped, though entries can still be added.
 */
#include "game/core/audio/audio_ambient_controller.h"

#include <algorithm>

#include "game/core/audio/audio_manager.h"
#include "game/core/resource_manager.h"

using namespace Engine;
using Common::ResourceManager;

namespace Corvalen::EngineLibrary {
namespace {

constexpr float SceneChangeFadeTime = 0.5f;
constexpr int EveningSceneNo = 310;
constexpr int CookingSceneNo = 400;
constexpr int MorningSceneNo = 500;

// Scenes below 310 are Noon, 310 to 399 Evening, and those above 400 Night. Scene 500 is the
// exception, Morning, and so has to be tested first. Scene 400 has no time of day.
SkyboxTypeBit TimeOfDay(int sceneNo) {
    if (sceneNo == MorningSceneNo) return SkyboxTypeBit::Morning;
    if (sceneNo > CookingSceneNo) return SkyboxTypeBit::Night;
    if (sceneNo == CookingSceneNo) return SkyboxTypeBit::None;
    return sceneNo < EveningSceneNo ? SkyboxTypeBit::Noon : SkyboxTypeBit::Evening;
}

bool IsSounding(const AudioAmbientController::Entry& entry) {
    return entry && AudioManager::IsPlaying(entry->audioSource);
}

void ReleaseClip(const AssetRef<AudioClip>& clip) {
    if (const auto resources = ResourceManager::Instance(); resources && clip) resources->ReleaseResource(clip);
}

/// The entry is looked at afresh now that its clip is here: during the load it may have been dropped, been started by
/// another request, or lost its source to the pool.
void StartLoaded(const std::weak_ptr<AudioAmbinetParameter>& waiting, const AssetRef<AudioClip>& clip) {
    const AudioAmbientController::Entry entry = waiting.lock();
    if (!entry || IsSounding(entry)) return;
    const auto keepSource = [&](const Ref<AudioSource>& source) {
        entry->audioSource = source;
        // Once returned, the source is no longer this entry's, so the entry must let go of it. The
        // comparison spares a newer source that the entry has taken meanwhile, and the weak
        // pointer does not keep a dropped entry alive.
        AudioManager::Instance()->SourceManager()->Pool().WhenReturned(source, [waiting, source] {
            if (const auto holder = waiting.lock(); holder && holder->audioSource == source) holder->audioSource = {};
        });
    };
    AudioManager::Instance()->PlayAmbient(entry->audioSource, clip, entry->position, keepSource, entry->fadeTime,
                                          entry->volume, entry->loop);
}

}  // namespace

AudioAmbientController::Entry AudioAmbientController::AddAmbient(const std::string& keyName,
                                                                 SkyboxTypeBit skyboxTypeBit, Vector3 position,
                                                                 float fadeTime, float volume, bool loop,
                                                                 bool dontAutoPlay) {
    // A key has one entry. Adding it again overwrites the settings in place but keeps the source,
    // so a sound that is already playing can still be found and stopped.
    Entry entry = GetAmbientParameter(keyName);
    if (!entry) entry = ambientList.emplace_back(std::make_shared<AudioAmbinetParameter>());
    *entry = {entry->audioSource, skyboxTypeBit, keyName, volume, fadeTime, position, dontAutoPlay, loop};
    return entry;
}

AudioAmbientController::Entry AudioAmbientController::GetAmbientParameter(std::string_view keyName) const {
    const auto entry = std::ranges::find(ambientList, keyName, &AudioAmbinetParameter::keyName);
    return entry == ambientList.end() ? nullptr : *entry;
}

bool AudioAmbientController::IsPlayingAmbient(std::string_view keyName) const {
    return AudioManager::Instance() && IsSounding(GetAmbientParameter(keyName));
}

void AudioAmbientController::PlayAllAmbient(float fadeTime, bool /*isSceneLoad*/) {
    const auto audio = AudioManager::Instance();
    if (!audio) return;
    // This fadeTime goes to the mixer alone; each entry starts with its own.
    if (std::ranges::none_of(ambientList, IsSounding))
        audio->PlayAudioMixer(AudioManager::AudioType::Ambient, fadeTime);
    for (const Entry& entry : ambientList) {
        if (!entry->dontAutoPlay) PlayAmbient(entry);
    }
}

void AudioAmbientController::PlayAmbient(const Entry& parameter) {
    const auto audio = AudioManager::Instance();
    if (!audio) return;
    // A sound that is already playing is not restarted; it takes over only the position and the
    // loop setting.
    if (IsSounding(parameter)) {
        parameter->audioSource->GetTransform()->SetPosition(parameter->position);
        parameter->audioSource->SetLoop(parameter->loop);
        return;
    }
    const auto start = [waiting = std::weak_ptr(parameter)](const AssetRef<AudioClip>& clip) {
        StartLoaded(waiting, clip);
    };
    audio->LoadAmbient(parameter->keyName, start, false);
}

void AudioAmbientController::PlayAmbient(const std::string& keyName, SkyboxTypeBit skyboxTypeBit, Vector3 position,
                                         float fadeTime, float volume, bool loop) {
    // The old entry is looked up first because AddAmbient overwrites its dontAutoPlay. A new key
    // gets false, so a later PlayAllAmbient starts it too.
    const Entry existing = GetAmbientParameter(keyName);
    PlayAmbient(
        AddAmbient(keyName, skyboxTypeBit, position, fadeTime, volume, loop, existing && existing->dontAutoPlay));
}

void AudioAmbientController::PlayAmbient(std::string_view keyName, float fadeTime) {
    const Entry entry = GetAmbientParameter(keyName);
    if (!entry) return;
    entry->fadeTime = fadeTime;
    PlayAmbient(entry);
}

void AudioAmbientController::StopAmbient(int sceneNo, float /*fadeTime*/) {
    // Past scene 500 the whole list goes. Otherwise the entries for the scene's time stay: 320
    // keeps those with the Evening bit, and 400, having no time, keeps none.
    if (sceneNo > MorningSceneNo) {
        StopAllAmbient(SceneChangeFadeTime, true);
    } else {
        StopAmbient(TimeOfDay(sceneNo), SceneChangeFadeTime);
    }
}

void AudioAmbientController::StopAmbient(SkyboxTypeBit skyboxTypeBit, float fadeTime) {
    if (!AudioManager::Instance()) return;
    // Walking backwards means that an erase moves only entries already visited.
    for (size_t index = ambientList.size(); index-- > 0;) {
        if ((ambientList[index]->skyboxTypeBit & skyboxTypeBit) != SkyboxTypeBit::None) continue;
        StopAmbient(ambientList[index], fadeTime);
        ambientList.erase(ambientList.begin() + index);
    }
}

void AudioAmbientController::StopAmbient(std::string_view keyName, float fadeTime) {
    const Entry entry = GetAmbientParameter(keyName);
    if (!entry || !AudioManager::Instance()) return;
    StopAmbient(entry, fadeTime);
    std::erase(ambientList, entry);
}

// This overload leaves the entry in the list; the callers that forget the sound erase it
// themselves.
void AudioAmbientController::StopAmbient(const Entry& parameter, float fadeTime) {
    const auto audio = AudioManager::Instance();
    if (!audio || !IsSounding(parameter)) return;
    // The clip is read now and travels with the callback, so its release does not depend on what
    // the source holds by then.
    audio->StopAmbient(parameter->audioSource, fadeTime,
                       [clip = parameter->audioSource->Clip()] { ReleaseClip(clip); });
}

void AudioAmbientController::StopAllAmbient(float fadeTime, bool isClear) {
    const auto audio = AudioManager::Instance();
    if (!audio) return;
    audio->StopAllAmbient(fadeTime, true);
    if (isClear) ambientList.clear();
    // Entries that are kept lose their sources, so they no longer count as holding a sound that
    // was just stopped.
    for (const Entry& entry : ambientList) entry->audioSource = {};
}

void AudioAmbientController::ChangeAmbientSpatialBlend(std::string_view keyName, float value, float changeTime) {
    // This test also ensures that the manager and the entry used below exist.
    if (!IsPlayingAmbient(keyName)) return;
    AudioManager::Instance()->ChangeAmbientSpatialBlend(GetAmbientParameter(keyName)->audioSource, value, changeTime);
}

void AudioAmbientController::Release() {
    for (const Entry& entry : ambientList) {
        // Only clips are given back; the entries and their sources stay as they are.
        if (entry->audioSource) ReleaseClip(entry->audioSource->Clip());
    }
}

}  // namespace Corvalen::EngineLibrary
