#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::EngineLibrary::LipSync {

/// One voice clip of a character. It only notes that it has started or stopped; the mixer drives the source.
class LipSyncBehaviour final : public Engine::PlayableBehaviour {
public:
    void Describe(Engine::Fields& fields) { fields("playAudio", playAudio); }

    void OnClipStart(Engine::Playable&, const Engine::FrameData&) override { IsPlayFirst = true; }
    void OnClipStop(Engine::Playable&, const Engine::FrameData&) override { IsPlayFinishFirst = true; }

    void Play(Engine::AudioSource& source);
    /// Moves the sound to `time` when that has jumped; a small drift is left alone.
    void OnUpdate(Engine::AudioSource& source, double time, float deltaTime);
    void Finish(Engine::AudioSource& source, bool isStop);

    Engine::AssetRef<Engine::AudioClip> playAudio;
    bool IsPlayFirst = false;
    bool IsPlayFinishFirst = false;
    float ClipIn = 0;  ///< Seconds of the sound to leave out.

private:
    double beforeTime = -1;  ///< The clip's time in the last frame; negative before the first.
};

class LipSyncClip final : public TimelineAction::TemplateClip<LipSyncBehaviour> {
public:
    const Engine::AssetRef<Engine::AudioClip>& GetAudioClip() const { return templateBehaviour.playAudio; }
    std::optional<float> Duration() const override;
};

/// Plays the track's voices on the character's own source, in step with the sequence.
class LipSyncMixerBehaviour final : public Engine::PlayableBehaviour {
public:
    void OnFrame(Engine::Playable& playable, const Engine::FrameData& frame) override;
    void OnGraphStop(Engine::Playable& playable) override;

private:
    Engine::Ref<Engine::AudioSource> audioSource;
};

class LipSyncTrack final : public TimelineAction::ActionTrack<LipSyncClip, LipSyncMixerBehaviour> {};

}  // namespace Corvalen::EngineLibrary::LipSync
