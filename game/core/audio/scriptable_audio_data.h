/*
 * Holds a list of sound keys with a gain for each, filled through `Describe` and handed out as
 * read-only references that are valid only while the asset lives. The list is neither sorted nor
 * checked for duplicate keys.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/fields.h"

namespace Corvalen::Data {

/// How loud each piece of music is played.
class ScriptableAudioData : public Engine::Asset {
public:
    class AudioDefineData {
    public:
        void Describe(Engine::Fields& fields) {
            fields("soundKey", soundKey);
            fields("gain", gain);
        }

        const std::string& SoundKey() const { return soundKey; }
        /// Decibels.
        float Gain() const { return gain; }

    private:
        std::string soundKey;
        // The initial 0 dB means neither louder nor quieter.
        float gain = 0;
    };

    void Describe(Engine::Fields& fields) override { fields("bgmAudioDataList", bgmAudioDataList); }

    const std::vector<AudioDefineData>& BgmAudioDataList() const { return bgmAudioDataList; }

private:
    std::vector<AudioDefineData> bgmAudioDataList;
};

}  // namespace Corvalen::Data
