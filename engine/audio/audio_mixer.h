#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/assets/asset.h"

namespace Engine {

class MixBus;

/// A tree of groups whose levels follow named parameters, with a compressor at its root (see docs/sound.md).
/// The compressor comes after the groups and before the root's own level, so that level scales the output evenly.
class AudioMixer : public Asset {
public:
    AudioMixer();

    void Describe(Fields& fields) override;
    /// A group, by name.
    AssetRef<Asset> Part(std::string_view name) override;

    /// False, with no effect, for a name that is not exposed. Levels are decibels; -80 is silence.
    bool SetFloat(std::string_view name, float value);
    std::optional<float> GetFloat(std::string_view name) const;

private:
    friend class AudioMixerGroup;

    /// The parameters whose sum is its level, and the groups that feed it.
    struct Group {
        void Describe(Fields& fields);

        std::string name;
        std::vector<std::string> volume;
        std::vector<Group> groups;
    };

    /// The parameters that hold the compressor's settings.
    struct CompressorNames {
        void Describe(Fields& fields);

        std::string threshold, attack, release, makeUpGain;
    };

    static bool FindRoute(const Group& from, std::string_view name, std::vector<const Group*>& route);
    float GainOf(const Group& group) const;

    std::map<std::string, float, std::less<>> parameters;
    Group master;
    CompressorNames compressor;
    std::shared_ptr<MixBus> bus;
};

/// Where a source enters a mixer. Content names one as "Mixer#Group".
class AudioMixerGroup : public Asset {
public:
    AudioMixerGroup(AssetRef<AudioMixer> mixer, std::vector<const AudioMixer::Group*> route);

    const AssetRef<AudioMixer>& GetAudioMixer() const { return mixer; }

    /// The linear gain from this group up to the compressor.
    float Gain() const;
    /// The mixer's last stage, brought up to date with its parameters.
    const std::shared_ptr<MixBus>& RefreshedBus() const;

private:
    AssetRef<AudioMixer> mixer;
    std::vector<const AudioMixer::Group*> route;  ///< From this group up, without the root.
};

}  // namespace Engine
