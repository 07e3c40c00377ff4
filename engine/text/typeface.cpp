/*
 * Stores a typeface as one block of bytes, reads it back, looks up its glyphs and kerning, and
 * converts text between UTF-8 and code points. Encode and Decode mirror each other: a header, then
 * glyphs, kerning pairs and atlas, copied as they lie in memory, so both must change together.
 * Decode returns a typeface only after IsConsistent accepts it, and Find and Kerning rely on the
 * sorted order checked there.
 */
#include "engine/text/typeface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

constexpr std::array<char, 4> Signature = {'Q', 'F', 'N', '1'};
constexpr std::uint32_t MaxAtlasSide = 8192;

// Written and read as raw memory, so the order, types and sizes of these fields are the file
// format. The same holds for Glyph and KerningPair.
struct FileHeader {
    std::array<char, 4> signature;
    std::array<char, 4> language;
    float pixelsPerEm;
    float spread;
    float lineHeight;
    float boldGrowth;
    std::uint32_t glyphCount;
    std::uint32_t kerningCount;
    std::uint32_t atlasWidth;
    std::uint32_t atlasHeight;
};

template <class T>
void Append(std::string& bytes, const T* items, std::size_t count) {
    if (count > 0) bytes.append(reinterpret_cast<const char*>(items), count * sizeof(T));
}

template <class T>
std::vector<T> Take(std::string_view& bytes, std::size_t count) {
    // Dividing the bytes left avoids multiplying a count read from the file, which could overflow
    // and pass the test.
    if (count > bytes.size() / sizeof(T)) throw std::runtime_error("the font is truncated");
    std::vector<T> items(count);
    if (count > 0) std::memcpy(items.data(), bytes.data(), count * sizeof(T));
    bytes.remove_prefix(count * sizeof(T));
    return items;
}

std::pair<char32_t, char32_t> PairKey(const KerningPair& pair) {
    return {pair.first, pair.second};
}

bool IsPositive(float value) {
    return std::isfinite(value) && value > 0;
}

bool IsConsistent(const Typeface& face) {
    const auto isSound = [&](const Glyph& glyph) {
        // One infinity or NaN makes the whole sum non-finite, so a single test covers three
        // fields. The 16-bit cell numbers are added as int and cannot wrap.
        return std::isfinite(glyph.advance + glyph.left + glyph.top) && glyph.x + glyph.width <= face.atlasWidth &&
               glyph.y + glyph.height <= face.atlasHeight;
    };
    return IsPositive(face.pixelsPerEm) && IsPositive(face.spread) && IsPositive(face.lineHeight) &&
           std::isfinite(face.boldGrowth) && !face.atlas.empty() && std::ranges::all_of(face.glyphs, isSound) &&
           std::ranges::all_of(face.kerning, [](const KerningPair& pair) { return std::isfinite(pair.offset); }) &&
           std::ranges::is_sorted(face.glyphs, {}, &Glyph::code) && std::ranges::is_sorted(face.kerning, {}, PairKey);
}

}  // namespace

const Glyph* Typeface::Find(char32_t code) const {
    const auto found = std::ranges::lower_bound(glyphs, code, {}, &Glyph::code);
    // The search yields the first glyph whose code is not below the wanted one, which may be
    // another character's, hence the comparison.
    return found != glyphs.end() && found->code == code ? &*found : nullptr;
}

float Typeface::Kerning(char32_t first, char32_t second) const {
    const std::pair key(first, second);
    const auto found = std::ranges::lower_bound(kerning, key, {}, PairKey);
    return found != kerning.end() && PairKey(*found) == key ? found->offset : 0;
}

std::string Typeface::Encode() const {
    FileHeader header{.signature = Signature,
                      .language = {},
                      .pixelsPerEm = pixelsPerEm,
                      .spread = spread,
                      .lineHeight = lineHeight,
                      .boldGrowth = boldGrowth,
                      .glyphCount = static_cast<std::uint32_t>(glyphs.size()),
                      .kerningCount = static_cast<std::uint32_t>(kerning.size()),
                      .atlasWidth = static_cast<std::uint32_t>(atlasWidth),
                      .atlasHeight = static_cast<std::uint32_t>(atlasHeight)};
    // Copies at most four characters and no terminator; a shorter language keeps the zeros set
    // above, at which Decode stops.
    language.copy(header.language.data(), header.language.size());

    std::string bytes;
    Append(bytes, &header, 1);
    Append(bytes, glyphs.data(), glyphs.size());
    Append(bytes, kerning.data(), kerning.size());
    Append(bytes, atlas.data(), atlas.size());
    return bytes;
}

Typeface Typeface::Decode(std::string_view bytes) {
    const FileHeader header = Take<FileHeader>(bytes, 1).front();
    if (header.signature != Signature) throw std::runtime_error("not a font");
    if (header.atlasWidth > MaxAtlasSide || header.atlasHeight > MaxAtlasSide) {
        throw std::runtime_error("the font's atlas is too large");
    }

    Typeface face;
    face.language.assign(header.language.begin(), std::ranges::find(header.language, '\0'));
    face.pixelsPerEm = header.pixelsPerEm;
    face.spread = header.spread;
    face.lineHeight = header.lineHeight;
    face.boldGrowth = header.boldGrowth;
    face.atlasWidth = static_cast<int>(header.atlasWidth);
    face.atlasHeight = static_cast<int>(header.atlasHeight);
    // Take shortens the view, so these three calls must keep the order in which Encode appended
    // the arrays.
    face.glyphs = Take<Glyph>(bytes, header.glyphCount);
    face.kerning = Take<KerningPair>(bytes, header.kerningCount);
    face.atlas = Take<std::uint8_t>(bytes, std::size_t{header.atlasWidth} * header.atlasHeight);
    if (!bytes.empty() || !IsConsistent(face)) throw std::runtime_error("the font is damaged");
    return face;
}

void DecodeUtf8(std::string_view text, std::u32string& out) {
    out.clear();
    while (!text.empty()) {
        const auto lead = static_cast<std::uint8_t>(text.front());
        // The count of leading one bits is 0 for ASCII, 2 to 4 for the first byte of a sequence
        // and 1 for a stray continuation byte. For E2 96 A1 it is 3: the mask 0x0F leaves 2, and
        // two steps of six bits give 0x25A1.
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        char32_t code = lead & (0x7F >> length);
        bool valid = length != 1 && length <= 4 && length <= text.size();
        for (std::size_t i = 1; valid && i < length; ++i) {
            valid = (text[i] & 0xC0) == 0x80;
            code = code << 6 | (text[i] & 0x3F);
        }
        out += valid && code <= 0x10FFFF ? code : U'\uFFFD';
        // A malformed sequence gives up only its first byte and decoding resumes at the next, so a
        // cut-off E2 96 yields two replacements.
        text.remove_prefix(valid && length > 0 ? length : 1);
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t code : text) {
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The cast to char keeps the low byte: for two following bytes 0xFF80 >> 2 is 0x3FE0,
        // which leaves the marker E0.
        const unsigned marker = following == 0 ? 0 : 0xFF80 >> following;
        out += static_cast<char>(marker | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i) out += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return out;
}

bool IsInvisibleCharacter(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0xAD || (code >= 0x200B && code <= 0x200F) ||
           code == 0x2060 || (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

}  // namespace Engine
