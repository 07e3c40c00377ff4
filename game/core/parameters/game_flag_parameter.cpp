/*
 * Keeps progress as bits packed into 32-bit words, plus an array of integer counters. A name is
 * first looked up in a fixed table, and its position there selects the bit or counter. A name
 * without an entry becomes NotFound, which the range check rejects, so reads give false or 0 and
 * writes return false. The same check covers stored arrays that are shorter than the tables.
 */
#include "game/core/parameters/game_flag_parameter.h"

#include <algorithm>
#include <climits>

namespace Corvalen::Parameter {
namespace {

// AddGeneralValue stops adding from this value on; SetGeneralValue does not apply it.
constexpr int CounterMax = 9'999'999;

template <class Table, class Match>
unsigned IndexOf(const Table& table, Match match) {
    const auto found = std::ranges::find_if(table, match);
    return found == table.end() ? GameFlagParameter::NotFound : static_cast<unsigned>(found - table.begin());
}

/// A stored array may be long enough to contain `NotFound`, which must still mean no entry.
bool InRange(unsigned index, size_t count) {
    // NotFound is 65535, a position that an array of 2,048 words, or 65,536 bits, would contain.
    return index != GameFlagParameter::NotFound && index < count;
}

// Looks only at the first `bits` positions, so set bits beyond the table do not count. Positions
// beyond a short array count as clear.
size_t CountSet(std::span<const int32_t> flags, size_t bits) {
    size_t set = 0;
    for (unsigned index = 0; index < bits; ++index) set += GameFlagParameter::IsFlag(flags, index);
    return set;
}

}  // namespace

bool GameFlagParameter::SetFlag(std::span<int32_t> flags, unsigned index, bool flag) {
    // False covers both a bad index and a bit that already has the wanted value.
    if (!InRange(index, flags.size() * GameFlag::integerSize) || IsFlag(flags, index) == flag) return false;
    // The bit is known to differ here, so flipping it sets the wanted value. Index 37 is bit 5 of
    // word 1.
    flags[index / GameFlag::integerSize] ^= static_cast<int32_t>(1u << index % GameFlag::integerSize);
    return true;
}

bool GameFlagParameter::IsFlag(std::span<const int32_t> flags, unsigned index) {
    // The range test must come first, as it guards the array access. The final mask drops the
    // copies of the sign bit that shifting a negative word brings in.
    return InRange(index, flags.size() * GameFlag::integerSize) &&
           (flags[index / GameFlag::integerSize] >> index % GameFlag::integerSize & 1);
}

unsigned GameFlagParameter::GetEventIndex(std::string_view flagName, int id) {
    // Name and id must both match: "Scene310_Paluma_Interactive_LookCount" with 2 gives index 5,
    // while with 5 it gives NotFound.
    return IndexOf(GameFlag::eventConditions,
                   [&](const auto& condition) { return condition.id == id && condition.flagName == flagName; });
}

unsigned GameFlagParameter::GetPhotoIndex(std::string_view flagName) {
    return IndexOf(GameFlag::photoNames, [&](std::string_view name) { return name == flagName; });
}

unsigned GameFlagParameter::GetGeneralValueIndex(std::string_view valueName) {
    return IndexOf(GameFlag::generalValueNames, [&](std::string_view name) { return name == valueName; });
}

bool GameFlagParameter::SetEventFlag(std::string_view flagName, int id, bool flag) {
    return SetFlag(eventFlags, GetEventIndex(flagName, id), flag);
}

bool GameFlagParameter::IsEventFlag(std::string_view flagName, int id) const {
    return IsFlag(eventFlags, GetEventIndex(flagName, id));
}

bool GameFlagParameter::SetPhotoFlag(std::string_view flagName, bool flag) {
    return SetFlag(photoFlags, GetPhotoIndex(flagName), flag);
}

bool GameFlagParameter::IsPhotoFlag(std::string_view flagName) const {
    return IsFlag(photoFlags, GetPhotoIndex(flagName));
}

bool GameFlagParameter::CheckAllEventFlag() const {
    return CountSet(eventFlags, GameFlag::eventConditions.size()) == GameFlag::eventConditions.size();
}

bool GameFlagParameter::CheckAllPhotoFlag() const {
    return CountSet(photoFlags, GameFlag::photoNames.size()) == GameFlag::photoNames.size();
}

bool GameFlagParameter::CheckEitherPhotoFlag() const {
    return CountSet(photoFlags, GameFlag::photoNames.size()) > 0;
}

bool GameFlagParameter::SetGeneralValue(std::string_view valueName, int count) {
    const unsigned index = GetGeneralValueIndex(valueName);
    if (!InRange(index, generalValues.size())) return false;
    generalValues[index] = count;
    return true;
}

bool GameFlagParameter::AddGeneralValue(std::string_view valueName, int addCount) {
    // An unknown name reads as 0 here and is then refused by SetGeneralValue.
    const int64_t count = GetGeneralValue(valueName);
    // The limit is tested before adding, so 9,999,998 plus 5 is stored as 10,000,003 and later
    // calls leave it there. The 64-bit sum cannot overflow before it is clamped to int.
    const int64_t sum = count < CounterMax ? count + addCount : count;
    return SetGeneralValue(valueName, static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX)));
}

int GameFlagParameter::GetGeneralValue(std::string_view valueName) const {
    const unsigned index = GetGeneralValueIndex(valueName);
    return InRange(index, generalValues.size()) ? generalValues[index] : 0;
}

}  // namespace Corvalen::Parameter
