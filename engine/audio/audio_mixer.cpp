/*
 * Turns named decibel parameters into linear gains. Part finds a group and wraps it with its
 * route, the groups passed on the way up, and Gain multiplies the levels along that route. The
 * root is left out there, because RefreshedBus hands its gain to the bus together with the
 * compressor settings. Changed parameters reach the bus only when RefreshedBus is called.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/assets/fields.h"
#include "engine/audio/mixing_desk.h"

namespace Engine {

AudioMixer::AudioMixer() : bus(std::make_shared<MixBus>()) {}

void AudioMixer::Describe(Fields& fields) {
    fields("parameters", parameters);
    fields("master", master);
    fields("compressor", compressor);
}

void AudioMixer::Group::Describe(Fields& fields) {
    fields("name", name);
    fields("volume", volume);
    fields("groups", groups);
}

void AudioMixer::CompressorNames::Describe(Fields& fields) {
    fields("threshold", threshold);
    fields("attack", attack);
    fields("release", release);
    fields("makeUpGain", makeUpGain);
}

AssetRef<Asset> AudioMixer::Part(std::string_view name) {
    std::vector<const Group*> route;
    if (!FindRoute(master, name, route)) return {};
    // The route's pointers lead into this mixer's groups, so the new asset also holds the mixer.
    const auto group = MakeAsset<AudioMixerGroup>(ShareAsset(*this), std::move(route));
    group->SetName(std::string(name));
    return group;
}

// Searches depth first. The route fills as the calls return, so the found group comes first and
// `from` is left out: for Drums inside Music it is {Drums, Music}, and for the root it is empty.
bool AudioMixer::FindRoute(const Group& from, std::string_view name, std::vector<const Group*>& route) {
    if (from.name == name) return true;
    for (const Group& group : from.groups) {
        if (!FindRoute(group, name, route)) continue;
        route.push_back(&group);
        return true;
    }
    return false;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    const auto parameter = parameters.find(name);
    if (parameter == parameters.end()) return false;
    parameter->second = value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const auto parameter = parameters.find(name);
    return parameter == parameters.end() ? std::nullopt : std::optional(parameter->second);
}

float AudioMixer::GainOf(const Group& group) const {
    float gain = 1;
    // Multiplying gains adds decibels: -20 and -20 give 0.1 * 0.1 = 0.01, which is -40. An unknown
    // parameter counts as 0 dB, a gain of 1.
    for (const std::string& name : group.volume) gain *= DecibelsToGain(GetFloat(name).value_or(0));
    return gain;
}

AudioMixerGroup::AudioMixerGroup(AssetRef<AudioMixer> mixer, std::vector<const AudioMixer::Group*> route)
    : mixer(std::move(mixer)), route(std::move(route)) {}

float AudioMixerGroup::Gain() const {
    float gain = 1;
    for (const AudioMixer::Group* group : route) gain *= mixer->GainOf(*group);
    return gain;
}

const std::shared_ptr<MixBus>& AudioMixerGroup::RefreshedBus() const {
    const AudioMixer::CompressorNames& names = mixer->compressor;
    // Settings without a parameter fall back to the compressor's defaults.
    const Compressor::Settings usual;
    mixer->bus->Set(
        {mixer->GetFloat(names.threshold).value_or(usual.threshold),
         mixer->GetFloat(names.attack).value_or(usual.attack), mixer->GetFloat(names.release).value_or(usual.release),
         mixer->GetFloat(names.makeUpGain).value_or(usual.makeUpGain)},
        mixer->GainOf(mixer->master));
    return mixer->bus;
}

}  // namespace Engine
