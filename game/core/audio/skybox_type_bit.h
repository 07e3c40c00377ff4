/*
 * Gives each time of day its own bit, so that several fit in one value.
 */
#pragma once

namespace Corvalen {

/// A set of times of day.
enum class SkyboxTypeBit { None = 0, Noon = 1, Evening = 2, Night = 4, Morning = 8 };

constexpr SkyboxTypeBit operator|(SkyboxTypeBit a, SkyboxTypeBit b) {
    return static_cast<SkyboxTypeBit>(static_cast<int>(a) | static_cast<int>(b));
}

// Compare the result with `None`, as a scoped enum does not convert to bool. Noon and Night
// together are 5, and 5 & Evening is 0.
constexpr SkyboxTypeBit operator&(SkyboxTypeBit a, SkyboxTypeBit b) {
    return static_cast<SkyboxTypeBit>(static_cast<int>(a) & static_cast<int>(b));
}

}  // namespace Corvalen
