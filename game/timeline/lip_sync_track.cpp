/*
 * Turns the start and stop flags that clips raise into sound on one audio source. On each frame
 * the mixer walks its inputs, starts a voice that has just begun, keeps a playing one in step with
 * the sequence and ends one that has stopped. The clips of a track share that source, so an ending
 * voice must not cut off its successor.
 */
#include "game/timeline/lip_sync_track.h"

#include "game/core/audio/audio_manager.h"
#include "game/timeline/lip_sync_component.h"

namespace Corvalen::EngineLibrary::LipSync {

using namespace Engine;

namespace {

/// Seconds by which the sequence may run ahead of a frame before the voice follows it.
constexpr float JumpTolerance = 0.1f;

/// A character may have several sources; the one that moves its mouth is its voice.
Ref<AudioSource> FindVoiceSource(const Ref<GameObject>& binding) {
    const Ref<LipSyncComponent> mouth = binding ? binding->GetComponent<LipSyncComponent>() : nullptr;
    return mouth && mouth->GetAudioSource() ? mouth->GetAudioSource() : BoundComponent<AudioSource>(binding);
}

void Silence(AudioSource& source) {
    source.Stop();
    source.SetClip({});
}

}  // namespace

void LipSyncBehaviour::Play(AudioSource& source) {
    source.SetClip(playAudio);
    source.SetTime(ClipIn);
    AudioManager::Instance()->PlayVoice(&source, playAudio, source.Volume(), 1);
    // A negative time makes the `OnUpdate` that follows in the same frame seek to the clip's real
    // position, which matters when the sequence enters it midway.
    beforeTime = -1;
    IsPlayFirst = false;
}

void LipSyncBehaviour::OnUpdate(AudioSource& source, double time, float deltaTime) {
    const double step = time - beforeTime;
    // With a frame of 0.03 s, a step of 0.1 s is left alone, while one of 0.5 s or any step
    // backwards seeks.
    if (beforeTime < 0 || step < 0 || step > deltaTime + JumpTolerance)
        source.SetTime(ClipIn + static_cast<float>(time));
    beforeTime = time;
}

void LipSyncBehaviour::Finish(AudioSource& source, bool isStop) {
    if (isStop && source.Clip() == playAudio) Silence(source);
    IsPlayFinishFirst = false;
}

std::optional<float> LipSyncClip::Duration() const {
    return GetAudioClip() ? std::optional(GetAudioClip()->Length()) : std::nullopt;
}

void LipSyncMixerBehaviour::OnFrame(Playable& playable, const FrameData& frame) {
    if (!audioSource) audioSource = FindVoiceSource(playable.Binding());
    if (!audioSource) return;
    bool hasStarted = false;
    for (Playable& input : playable.Inputs()) {
        LipSyncBehaviour& voice = input.Behaviour<LipSyncBehaviour>();
        if (input.IsPlaying()) {
            if (voice.IsPlayFirst) {
                voice.Play(*audioSource);
                hasStarted = true;
            }
            voice.OnUpdate(*audioSource, input.Time(), frame.deltaTime);
        } else if (voice.IsPlayFinishFirst) {
            // If two clips use the same sound, the check in `Finish` would still match, so a voice
            // started earlier in this loop also prevents the stop.
            voice.Finish(*audioSource, !hasStarted);
        }
    }
}

void LipSyncMixerBehaviour::OnGraphStop(Playable&) {
    if (audioSource) Silence(*audioSource);
}

}  // namespace Corvalen::EngineLibrary::LipSync
