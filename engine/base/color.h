/*
 * A plain colour value whose arithmetic treats alpha like the other components and does not clamp:
 * `White * 0.5f` also halves alpha.
 */
#pragma once

namespace Engine {

/// sRGB components and straight alpha, normally 0-1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    static const Color Black, White, Clear;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

// Defined outside the class because `Color` is still incomplete within its own body, where a
// constant of that type cannot be initialised.
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

}  // namespace Engine
