#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One character of a typeface. Lengths are in ems, with y up from the baseline.
struct Glyph {
    char32_t code = 0;
    float advance = 0;
    float left = 0;  ///< The top left corner of the glyph's cell, relative to the pen.
    float top = 0;
    std::uint16_t x = 0;  ///< The cell in the atlas, in pixels from its first row; empty for a space.
    std::uint16_t y = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

struct KerningPair {
    char32_t first = 0;
    char32_t second = 0;
    float offset = 0;  ///< Ems.
};

/// The contents of a `.font` file: metrics and a distance-field atlas.
struct Typeface {
    /// Stands in for characters that the typeface lacks.
    static constexpr char32_t Replacement = U'\u25A1';
    /// A line's box reaches this far above and below its baseline, which centres both capitals and ideographs.
    static constexpr float Ascent = 0.98f;
    static constexpr float Descent = 0.22f;

    std::string language;  ///< Two letters; chooses the line-breaking rules.
    float pixelsPerEm = 1;
    float spread = 0;  ///< Ems from the outline (value 0.5) to the values 0, outside, and 1, inside.
    float lineHeight = 1.3f;
    float boldGrowth = 0;              ///< Ems by which bold text moves the outline outwards.
    std::vector<Glyph> glyphs;         ///< Sorted by code.
    std::vector<KerningPair> kerning;  ///< Sorted by first, then second.
    int atlasWidth = 0;
    int atlasHeight = 0;
    std::vector<std::uint8_t> atlas;  ///< One byte a pixel, top row first.

    /// Null when the typeface lacks the character.
    const Glyph* Find(char32_t code) const;
    float Kerning(char32_t first, char32_t second) const;

    std::string Encode() const;
    /// Throws `std::runtime_error` for anything but a whole, consistent file.
    static Typeface Decode(std::string_view bytes);
};

/// Replaces `out` with the characters of `text`. A malformed byte becomes U+FFFD.
void DecodeUtf8(std::string_view text, std::u32string& out);
std::string EncodeUtf8(std::u32string_view text);

/// Control and zero-width characters, which steer the layout and need no glyph.
bool IsInvisibleCharacter(char32_t code);

}  // namespace Engine
