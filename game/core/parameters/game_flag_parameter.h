#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Corvalen::Parameter {

/// The visit values that leave a mark in the save file. An entry's position is its bit or counter there, so entries
/// are only ever appended.
struct GameFlag {
    /// Met when the visit value `flagName` is set to `id`.
    struct EventCondition {
        std::string_view flagName;
        int id;
    };

    static constexpr int actionFlagCount = 4;
    static constexpr int photoFlagCount = 4;
    static constexpr int generalValueCount = 32;
    static constexpr unsigned integerSize = 32;

    static constexpr std::array<EventCondition, 12> eventConditions{{
        {"Scene210_Paluma_Interactive_LookCount", 1},
        {"Scene210_Paluma_Interactive_LookCount", 2},
        {"Scene210_Paluma_Interactive_LookCount", 3},
        {"Scene210_Paluma_Interactive_LookCount", 4},
        {"Scene310_Paluma_Interactive_LookCount", 1},
        {"Scene310_Paluma_Interactive_LookCount", 2},
        {"Scene310_Paluma_Interactive_LookCount", 3},
        {"Scene310_Paluma_Interactive_LookCount", 4},
        {"Scene410_Paluma_Interactive_LookCount", 1},
        {"Scene410_Paluma_Interactive_LookCount", 2},
        {"Scene410_Paluma_Interactive_LookCount", 3},
        {"Scene410_Paluma_Interactive_LookCount", 4},
    }};
    static constexpr std::array<std::string_view, 7> photoNames{
        "Bird_PhotographCount",   "Raw_PhotographCount",           "Mountain_PhotographCount",
        "Paluma_PhotographCount", "Scene220_Dog_Camera_LookCount", "Scene230_Dog_Camera_LookCount",
        "Stars_PhotographCount",
    };
    static constexpr std::array<std::string_view, 2> generalValueNames{
        "Pinecone_Interactive_LookCount",
        "Dog_Interactive_LookCount",
    };
};

/// Saved progress: looks done, photos taken, and counters. A loaded record keeps the array lengths it was stored
/// with; whatever lies beyond them reads as clear and cannot be set.
class GameFlagParameter {
public:
    /// The index of a name that no table holds.
    static constexpr unsigned NotFound = 0xFFFF;

    /// True when the bit changed.
    static bool SetFlag(std::span<int32_t> flags, unsigned index, bool flag);
    static bool IsFlag(std::span<const int32_t> flags, unsigned index);

    static unsigned GetEventIndex(std::string_view flagName, int id);
    static unsigned GetPhotoIndex(std::string_view flagName);
    static unsigned GetGeneralValueIndex(std::string_view valueName);

    /// True when the bit changed.
    bool SetEventFlag(std::string_view flagName, int id, bool flag);
    bool IsEventFlag(std::string_view flagName, int id) const;
    /// True when the bit changed.
    bool SetPhotoFlag(std::string_view flagName, bool flag);
    bool IsPhotoFlag(std::string_view flagName) const;

    bool CheckAllEventFlag() const;
    bool CheckAllPhotoFlag() const;
    bool CheckEitherPhotoFlag() const;

    /// False when there is no such counter.
    bool SetGeneralValue(std::string_view valueName, int count);
    /// False when there is no such counter. A counter that has reached 9,999,999 stays there.
    bool AddGeneralValue(std::string_view valueName, int addCount);
    int GetGeneralValue(std::string_view valueName) const;

    bool operator==(const GameFlagParameter&) const = default;

    std::vector<int32_t> eventFlags = std::vector<int32_t>(GameFlag::actionFlagCount);
    std::vector<int32_t> photoFlags = std::vector<int32_t>(GameFlag::photoFlagCount);
    std::vector<int32_t> generalValues = std::vector<int32_t>(GameFlag::generalValueCount);
};

}  // namespace Corvalen::Parameter
