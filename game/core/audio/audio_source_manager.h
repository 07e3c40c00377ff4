#pragma once

#include <functional>
#include <map>

#include "game/core/audio/audio_source_pool.h"

namespace Corvalen::EngineLibrary {

/// The root of the audio manager's template: the fixed sources, the pools, and the levels of the two mixers.
class AudioSourceManager : public Engine::Component, public AudioTypes {
public:
    using Source = Engine::Ref<Engine::AudioSource>;
    using MixerGroup = Engine::AssetRef<Engine::AudioMixerGroup>;

    struct CompressorParameter {
        float threshold = 0;   ///< Decibels.
        float attack = 50;     ///< Milliseconds.
        float release = 50;    ///< Milliseconds.
        float makeUpGain = 0;  ///< Decibels.
    };

    static constexpr int SE_CACHE_COUNT = 16;
    static constexpr int AMBIENT_CACHE_COUNT = 8;
    static constexpr char COMPRESSOR_PARAM_PREFIX[] = "MasterCompressor";

    void Describe(Engine::Fields& fields) override;

    /// Fills the pools with copies of the effect and ambient sources, and notes the mixers' own compressor settings.
    void Initialize();

    const Source& AudioSourceBGM() const { return audioSourceBGM; }
    const Source& AudioSourceSE() const { return audioSourceSE; }
    const Source& AudioSource2DVoice() const { return audioSource2DVoice; }
    const Source& AudioSourcePlayerVoice() const { return audioSourcePlayerVoice; }
    const Source& AudioSourceAmbient() const { return audioSourceAmbient; }

    AudioSourcePool& Pool() { return audioSourcePool; }
    Source ScoopAudioSource(AudioType type) { return audioSourcePool.Scoop(type); }
    bool SinkAudioSource(const Source& source, AudioType type) { return audioSourcePool.Sink(source, type); }

    /// `volume` is linear. `isSave` makes it the type's saved level; unless `isIgnoreMaxDecibel`, it is scaled by that.
    void SetMixerVolume(AudioType type, float volume, bool isSave, bool isIgnoreMaxDecibel);
    /// Decibels.
    float GetMixerVolume(AudioType type) const;
    /// -80 for 0 or less.
    static float ConvertToDecibel(float volume);

    /// Fades of a type's group between silence and `endVolume` times its saved level, in scaled seconds. With no time
    /// they end inside the call. Of two at once, the later one has the last word in each frame.
    void PlayAudioMixer(AudioType type, float fadeTime, float endVolume = 1, std::function<void()> onFinished = {});
    void StopAudioMixer(AudioType type, float fadeTime, std::function<void()> onFinished = {});
    Engine::Routine FadeAudioMixer(AudioType type, float fadeTime, bool isFadeIn, float endVolume,
                                   std::function<void()> onFinished);

    static CompressorParameter GetCompressorParamter(const MixerGroup& group);
    static void SetCompressorParameter(const MixerGroup& group, float threshold, float attack, float release,
                                       float makeUpGain);
    void Set2DCompressorParamter(float threshold, float attack, float release, float makeUpGain);
    void Set3DCompressorParamter(float threshold, float attack, float release, float makeUpGain);
    void Set2DCompressorParameter(const CompressorParameter& param);
    void Set3DCompressorParameter(const CompressorParameter& param);
    CompressorParameter Get2DCompressorParameter() const { return GetCompressorParamter(audioMixer2DMaster); }
    CompressorParameter Get3DCompressorParameter() const { return GetCompressorParamter(audioMixer3DMaster); }
    void SetDefaultCompressorParameter();

    /// Decibels added to the music, or to the ambient sound.
    void SetBGMDuckVolumeParameter(float gain);
    float GetBGMDuckVolumeParameter() const;
    void SetAmbientDuckVolumeParameter(float gain);
    float GetAmbientDuckVolumeParameter() const;

private:
    void FillPool(const Source& original, AudioType type, int count);

    Source audioSourceBGM;
    Source audioSourceSE;
    Source audioSource2DVoice;
    Source audioSourcePlayerVoice;
    Source audioSourceAmbient;
    MixerGroup audioMixer2DMaster;
    MixerGroup audioMixer3DMaster;

    AudioSourcePool audioSourcePool;
    std::map<AudioType, float> maxVolumeDictionary;  ///< The saved levels.
    CompressorParameter default2DCompressorParameter;
    CompressorParameter default3DCompressorParameter;
};

}  // namespace Corvalen::EngineLibrary
