/*
 * Numbers the kinds of sound so that a type can serve as an array index and, through `BitOf`, as
 * one bit of a set.
 */
#pragma once

#include <cstddef>

namespace Corvalen::EngineLibrary {

/// The kinds of sound, also known as `AudioManager::AudioType` and `AudioManager::AudioTypeBit`.
struct AudioTypes {
    // `Begin` and `Max` bound the playable range, so playable types have to stay contiguous
    // between them. Master lies below it.
    enum class AudioType { Master = 0, Bgm = 1, Ambient = 2, Se = 3, Voice = 4, PlayerVoice = 5, Max = 6, Begin = 1 };
    enum class AudioTypeBit { Master = 0, Bgm = 2, Ambient = 4, Se = 8, Voice = 16, PlayerVoice = 32, All = 255 };

    // Includes Master, so arrays of this size can be indexed by the type directly.
    static constexpr std::size_t AudioTypeCount = static_cast<std::size_t>(AudioType::Max);
    /// The types that sources are played as.
    static constexpr AudioType PlayableTypes[] = {AudioType::Bgm, AudioType::Ambient, AudioType::Se, AudioType::Voice,
                                                  AudioType::PlayerVoice};

    static constexpr bool IsPlayable(AudioType type) { return type >= AudioType::Begin && type < AudioType::Max; }
    // Has to agree with `AudioTypeBit`: Se is 3, and 1 shifted by 3 is 8. Master gives 0, the
    // empty set.
    static constexpr int BitOf(AudioType type) { return IsPlayable(type) ? 1 << static_cast<int>(type) : 0; }

    friend constexpr AudioTypeBit operator|(AudioTypeBit a, AudioTypeBit b) {
        return static_cast<AudioTypeBit>(static_cast<int>(a) | static_cast<int>(b));
    }
};

}  // namespace Corvalen::EngineLibrary
