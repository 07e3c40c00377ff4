#pragma once

#include "engine/assets/asset.h"
#include "engine/audio/sound_data.h"

namespace Engine {

/// A sound, loaded from an Ogg Vorbis file. It stays compressed in memory and is decoded as it plays.
class AudioClip : public Asset {
public:
    /// Throws unless the bytes are a whole mono or stereo sound file.
    explicit AudioClip(std::string fileBytes) : sound(std::make_shared<SoundData>(std::move(fileBytes))) {}

    /// Seconds at pitch 1.
    float Length() const { return static_cast<float>(sound->Seconds()); }
    const std::shared_ptr<const SoundData>& Sound() const { return sound; }

private:
    std::shared_ptr<const SoundData> sound;
};

}  // namespace Engine
