#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct PlayAudioParameter {
    enum class AudioTypeDefine { Se = 1, PlayerVoice = 2, Voice = 3, Ambient = 4 };

    Engine::AssetRef<Engine::AudioClip> audioClip;
    AudioTypeDefine audioType = AudioTypeDefine::PlayerVoice;
    float fadeinTime = 0;  ///< Seconds; like the fade-out, only for an ambient sound.
    float fadeoutTime = 0;

    void Describe(Engine::Fields& fields);
};

/// Plays a sound on the bound source and cuts it off with the clip. Without a source, an effect or voice plays on the
/// audio manager's own and to its end.
class PlayAudioBehaviour final : public ParameterBehaviour<PlayAudioParameter>, public Bound<Engine::AudioSource> {
public:
    void SetAudioSource(const Engine::Ref<Engine::AudioSource>& source);
    void OnClipStop(Engine::Playable& playable, const Engine::FrameData& frame) override;

private:
    void Act(Engine::Playable& playable) override;

    float defaultVolume = 1;
};

class PlayAudioClip final : public ParameterClip<PlayAudioBehaviour> {
public:
    std::optional<float> Duration() const override;
};

class PlayAudioMixerBehaviour final : public Engine::PlayableBehaviour, public Bound<Engine::AudioSource> {
public:
    void OnGraphStart(Engine::Playable& playable) override;
};

class PlayAudioTrack final : public ActionTrack<PlayAudioClip, PlayAudioMixerBehaviour> {};

}  // namespace Corvalen::TimelineAction
