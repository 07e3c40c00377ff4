/*
 * Turns linear volumes into decibel levels on a 2D and a 3D mixer, and keeps pools of cloned
 * sources that callers borrow by type. `Initialize` has to come before a source is borrowed or the
 * default compressor settings are restored, because it fills the pools and reads those defaults.
 * Fades go through `FadeAudioMixer`, which calls `SetMixerVolume` at each step; there the type's
 * saved level scales the value before `ConvertToDecibel`. Ducking and compression write to
 * parameters of their own, so they leave the volume levels alone.
 */
#include "game/core/audio/audio_source_manager.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "engine/audio/compressor.h"

using namespace Engine;

namespace Corvalen::EngineLibrary {
namespace {

using AudioType = AudioTypes::AudioType;

/// The parameter that holds a type's level on each mixer; empty where that mixer has none.
struct VolumeParameters {
    std::string_view on2D;
    std::string_view on3D;
};

// Master has one name on both mixers, while Voice has a different name on each. A value outside
// the listed types gives two empty names.
VolumeParameters ParametersOf(AudioType type) {
    switch (type) {
        case AudioType::Master: return {"MasterVolume", "MasterVolume"};
        case AudioType::Bgm: return {"BGMVolume", ""};
        case AudioType::Ambient: return {"", "AmbientVolume"};
        case AudioType::Se: return {"SEVolume", ""};
        case AudioType::Voice: return {"OtherVoiceVolume", "VoiceVolume"};
        case AudioType::PlayerVoice: return {"PlayerVoiceVolume", ""};
        default: return {};
    }
}

// Separate from `BGMVolume` and `AmbientVolume`, so that a duck and a fade can run together
// without overwriting each other.
constexpr char BgmDuckParameter[] = "BGMDuckVolumeGain";
constexpr char AmbientDuckParameter[] = "AmbientDuckVolumeGain";

// Both mixers use the same names: "Threshold" becomes `MasterCompressorThreshold` on either.
std::string CompressorParameterName(const char* setting) {
    return std::string(AudioSourceManager::COMPRESSOR_PARAM_PREFIX) + setting;
}

}  // namespace

void AudioSourceManager::Describe(Fields& fields) {
    fields("audioSourceBGM", audioSourceBGM);
    fields("audioSourceSE", audioSourceSE);
    fields("audioSource2DVoice", audioSource2DVoice);
    fields("audioSourcePlayerVoice", audioSourcePlayerVoice);
    fields("audioSourceAmbient", audioSourceAmbient);
    fields("audioMixer2DMaster", audioMixer2DMaster);
    fields("audioMixer3DMaster", audioMixer3DMaster);
}

// Meant to run once, before the compressors are changed: a second call would add another 16 and 8
// copies, and would take whatever the mixers hold by then as the defaults.
void AudioSourceManager::Initialize() {
    FillPool(audioSourceSE, AudioType::Se, SE_CACHE_COUNT);
    FillPool(audioSourceAmbient, AudioType::Ambient, AMBIENT_CACHE_COUNT);
    default2DCompressorParameter = Get2DCompressorParameter();
    default3DCompressorParameter = Get3DCompressorParameter();
}

// Copies the original's whole object under this transform and adds only the copy, so the original
// is not lent out from here. `original` must be set.
void AudioSourceManager::FillPool(const Source& original, AudioType type, int count) {
    for (int made = 0; made < count; ++made) {
        audioSourcePool.AddPool(Instantiate(original->GetGameObject(), GetTransform())->GetComponent<AudioSource>(),
                                type);
    }
}

void AudioSourceManager::SetMixerVolume(AudioType type, float volume, bool isSave, bool isIgnoreMaxDecibel) {
    if (isSave) maxVolumeDictionary[type] = volume;
    const auto saved = maxVolumeDictionary.find(type);
    // A type with no saved level uses the volume as it is. With 0.8 saved, a volume of 0.5 becomes
    // 0.4, which is about -8 dB.
    if (!isIgnoreMaxDecibel && saved != maxVolumeDictionary.end()) volume *= saved->second;
    const VolumeParameters names = ParametersOf(type);
    audioMixer2DMaster->GetAudioMixer()->SetFloat(names.on2D, ConvertToDecibel(volume));
    audioMixer3DMaster->GetAudioMixer()->SetFloat(names.on3D, ConvertToDecibel(volume));
}

float AudioSourceManager::GetMixerVolume(AudioType type) const {
    const VolumeParameters names = ParametersOf(type);
    // Ambient has a parameter on the 3D mixer only. `SetMixerVolume` writes Master to both mixers
    // alike, so reading one of them is enough. A parameter that cannot be read counts as 0 dB,
    // which is full level and not silence.
    const bool isRead3D = type == AudioType::Master || type == AudioType::Ambient;
    return isRead3D ? audioMixer3DMaster->GetAudioMixer()->GetFloat(names.on3D).value_or(0)
                    : audioMixer2DMaster->GetAudioMixer()->GetFloat(names.on2D).value_or(0);
}

float AudioSourceManager::ConvertToDecibel(float volume) {
    // The logarithm has no finite value for 0 and none at all for negative numbers, so these get a
    // fixed floor. A volume of 1 gives 0 dB, 0.5 about -6 dB and 0.1 exactly -20 dB.
    return volume > 0 ? 20 * std::log10(volume) : SilentDecibels;
}

void AudioSourceManager::PlayAudioMixer(AudioType type, float fadeTime, float endVolume,
                                        std::function<void()> onFinished) {
    StartCoroutine(FadeAudioMixer(type, fadeTime, true, endVolume, std::move(onFinished)));
}

void AudioSourceManager::StopAudioMixer(AudioType type, float fadeTime, std::function<void()> onFinished) {
    // With an end volume of 1 the fade comes down from the type's full saved level; the mixer's
    // present level is not read.
    StartCoroutine(FadeAudioMixer(type, fadeTime, false, 1, std::move(onFinished)));
}

Routine AudioSourceManager::FadeAudioMixer(AudioType type, float fadeTime, bool isFadeIn, float endVolume,
                                           std::function<void()> onFinished) {
    // Nothing is saved here, so a fade cannot alter the level it is scaled by. Halfway through a
    // fade in to 0.5 with 0.8 saved, the volume is 0.25 times 0.8, or 0.2, about -14 dB. The
    // lambda may refer to the parameters because they live in the coroutine's frame.
    co_await Ramp(fadeTime, [&](float t) { SetMixerVolume(type, endVolume * (isFadeIn ? t : 1 - t), false, false); });
    if (onFinished) onFinished();
}

AudioSourceManager::CompressorParameter AudioSourceManager::GetCompressorParamter(const MixerGroup& group) {
    CompressorParameter param;
    // A setting that the mixer does not have keeps the struct's initial value, such as 50 for the
    // attack.
    const auto read = [&](const char* setting, float& value) {
        value = group->GetAudioMixer()->GetFloat(CompressorParameterName(setting)).value_or(value);
    };
    read("Threshold", param.threshold);
    read("Attack", param.attack);
    read("Release", param.release);
    read("MakeUpGain", param.makeUpGain);
    return param;
}

void AudioSourceManager::SetCompressorParameter(const MixerGroup& group, float threshold, float attack, float release,
                                                float makeUpGain) {
    AudioMixer& mixer = *group->GetAudioMixer();
    mixer.SetFloat(CompressorParameterName("Threshold"), threshold);
    mixer.SetFloat(CompressorParameterName("Attack"), attack);
    mixer.SetFloat(CompressorParameterName("Release"), release);
    mixer.SetFloat(CompressorParameterName("MakeUpGain"), makeUpGain);
}

void AudioSourceManager::Set2DCompressorParamter(float threshold, float attack, float release, float makeUpGain) {
    SetCompressorParameter(audioMixer2DMaster, threshold, attack, release, makeUpGain);
}

void AudioSourceManager::Set3DCompressorParamter(float threshold, float attack, float release, float makeUpGain) {
    SetCompressorParameter(audioMixer3DMaster, threshold, attack, release, makeUpGain);
}

void AudioSourceManager::Set2DCompressorParameter(const CompressorParameter& param) {
    Set2DCompressorParamter(param.threshold, param.attack, param.release, param.makeUpGain);
}

void AudioSourceManager::Set3DCompressorParameter(const CompressorParameter& param) {
    Set3DCompressorParamter(param.threshold, param.attack, param.release, param.makeUpGain);
}

// Before `Initialize` has run, this would write the struct's initial values instead of the mixers'
// own.
void AudioSourceManager::SetDefaultCompressorParameter() {
    Set2DCompressorParameter(default2DCompressorParameter);
    Set3DCompressorParameter(default3DCompressorParameter);
}

void AudioSourceManager::SetBGMDuckVolumeParameter(float gain) {
    audioMixer2DMaster->GetAudioMixer()->SetFloat(BgmDuckParameter, gain);
}

float AudioSourceManager::GetBGMDuckVolumeParameter() const {
    return audioMixer2DMaster->GetAudioMixer()->GetFloat(BgmDuckParameter).value_or(0);
}

void AudioSourceManager::SetAmbientDuckVolumeParameter(float gain) {
    audioMixer3DMaster->GetAudioMixer()->SetFloat(AmbientDuckParameter, gain);
}

float AudioSourceManager::GetAmbientDuckVolumeParameter() const {
    return audioMixer3DMaster->GetAudioMixer()->GetFloat(AmbientDuckParameter).value_or(0);
}

}  // namespace Corvalen::EngineLibrary
