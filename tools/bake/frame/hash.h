#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace Bake {

/// 128-bit FNV-1a over a sequence of strings. Tells contents apart; it is no defence against forgery.
class Hash {
public:
    Hash& Add(std::string_view bytes) {
        // The length keeps ("ab", "c") and ("a", "bc") apart.
        for (int shift = 0; shift < 64; shift += 8) Mix(static_cast<uint8_t>(uint64_t{bytes.size()} >> shift));
        for (const char byte : bytes) Mix(static_cast<uint8_t>(byte));
        return *this;
    }

    std::string Hex() const { return fmt::format("{:032x}", state); }

private:
    void Mix(uint8_t byte) { state = (state ^ byte) * ((__uint128_t{1} << 88) + 0x13b); }

    __uint128_t state = (__uint128_t{0x6c62272e07bb0142} << 64) | 0x62b821756295c58d;
};

}  // namespace Bake
