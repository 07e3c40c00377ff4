/*
 * Plays a clip's sound through the audio manager in one of four ways and ends it on the bound
 * source when the clip stops. At graph start the mixer hands the track's source to each input's
 * behaviour, which `Act` and `OnClipStop` then share.
 */
#include "game/timeline/audio/play_audio.h"

#include "game/core/audio/audio_manager.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

using AudioType = PlayAudioParameter::AudioTypeDefine;
using EngineLibrary::AudioManager;

void PlayAudioParameter::Describe(Fields& fields) {
    fields("audioClip", audioClip);
    fields("audioType", audioType);
    fields("fadeinTime", fadeinTime);
    fields("fadeoutTime", fadeoutTime);
}

void PlayAudioBehaviour::SetAudioSource(const Ref<AudioSource>& source) {
    SetBound(source);
    // Read before any fade of this clip, so that the volume can be put back after the fade-out.
    if (source) defaultVolume = source->Volume();
}

void PlayAudioBehaviour::Act(Playable&) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    const AssetRef<AudioClip>& clip = parameter->audioClip;
    if (!audio || !clip) return;
    switch (parameter->audioType) {
        case AudioType::Se: audio->PlaySE(bound, clip, 1, 1); break;
        case AudioType::PlayerVoice: audio->PlayPlayerVoice(clip, 1, 1); break;
        case AudioType::Voice: audio->PlayVoice(bound, clip, 1, 1); break;
        case AudioType::Ambient:
            // An ambient sound takes its position from the source, so without one it is not
            // started.
            if (bound)
                audio->PlayAmbient(bound, clip, bound->GetTransform()->Position(), {}, parameter->fadeinTime, 1, false);
            break;
    }
}

void PlayAudioBehaviour::OnClipStop(Playable&, const FrameData&) {
    if (!bound) return;
    if (parameter->audioType != AudioType::Ambient) {
        bound->Stop();
    } else if (const Ref<AudioManager> audio = AudioManager::Instance()) {
        // The callback holds copies instead of `this`, so it does not depend on the behaviour
        // still existing. The source is tested again because it may be gone by then.
        audio->StopAmbient(bound, parameter->fadeoutTime, [source = bound, volume = defaultVolume] {
            if (source) source->SetVolume(volume);
        });
    }
}

std::optional<float> PlayAudioClip::Duration() const {
    return parameter->audioClip ? std::optional(parameter->audioClip->Length()) : std::nullopt;
}

void PlayAudioMixerBehaviour::OnGraphStart(Playable& playable) {
    // Without this step the behaviours would have no source, and ambient clips would stay silent.
    for (Playable& input : playable.Inputs()) input.Behaviour<PlayAudioBehaviour>().SetAudioSource(bound);
}

}  // namespace Corvalen::TimelineAction
