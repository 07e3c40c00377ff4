#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>

namespace Engine {
namespace {

/// A rectangle sized from a text's own width must take that text despite rounding.
constexpr float Tolerance = 0.002f;

bool IsHangul(char32_t code) {
    return (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x3131 && code <= 0x318E);
}

bool IsLatinLetter(char32_t code) {
    return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z') || (code >= 0xC0 && code <= 0x17F);
}

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\u3000' || IsInvisibleCharacter(code);
}

/// Places where the Unicode rules allow a break that a reader would not expect.
bool StaysTogether(char32_t before, char32_t after) {
    if (IsSpace(before)) return false;
    // Korean breaks at its spaces, not between syllables.
    if (IsHangul(before) || IsHangul(after)) return true;
    // An apostrophe counts as a closing quote.
    if (before == U'\u2019' && IsLatinLetter(after)) return true;
    return after == U'\uFF5E' || after == U'\u266A' || after == U'\u2026';
}

}  // namespace

void TextLayout::Shape(const Typeface& face, std::string_view text, float characterSpacing) {
    [[maybe_unused]] static const bool isReady = (init_linebreak(), true);

    DecodeUtf8(text, codes);
    breaks.resize(codes.size());
    if (!codes.empty()) {
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codes.data()), codes.size(), face.language.c_str(),
                             breaks.data());
    }

    characters.clear();
    missing.clear();
    float pen = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        const char32_t next = i + 1 < codes.size() ? codes[i + 1] : 0;
        Character character{.x = pen,
                            .isSpace = IsSpace(code),
                            .canBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK && !StaysTogether(code, next),
                            .mustBreakAfter = code == U'\n'};
        if (!IsInvisibleCharacter(code)) {
            character.glyph = face.Find(code);
            if (!character.glyph) {
                if (missing.find(code) == std::u32string::npos) missing += code;
                character.glyph = face.Find(Typeface::Replacement);
            }
        }
        if (character.glyph) {
            character.width = character.glyph->advance;
            pen += character.width + characterSpacing + face.Kerning(code, next);
        }
        characters.push_back(character);
    }
}

void TextLayout::Wrap(float width) {
    lines.clear();
    hasSplitWord = false;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Character& character = characters[i];
        while (!character.isSpace && i > begin && Measure(begin, i + 1) > width + Tolerance) {
            const bool canBreak = lastBreak > begin;
            const std::size_t end = canBreak ? lastBreak : i;
            hasSplitWord |= !canBreak;
            AddLine(begin, end);
            begin = end;
        }
        if (character.mustBreakAfter) {
            AddLine(begin, i + 1);
            begin = i + 1;
        } else if (character.canBreakAfter) {
            lastBreak = i + 1;
        }
    }
    if (begin < characters.size()) AddLine(begin, characters.size());
}

void TextLayout::Balance() {
    const std::size_t count = lines.size();
    if (count < 2 || hasSplitWord) return;

    constexpr float Precision = 0.25f;
    float wideEnough = Width();
    float tooNarrow = 0;
    while (wideEnough - tooNarrow > Precision) {
        const float width = (wideEnough + tooNarrow) / 2;
        Wrap(width);
        (lines.size() == count && !hasSplitWord ? wideEnough : tooNarrow) = width;
    }
    Wrap(wideEnough);
}

float TextLayout::Width() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

float TextLayout::Height(float lineAdvance) const {
    if (lines.empty()) return 0;
    return Typeface::Ascent + Typeface::Descent + static_cast<float>(lines.size() - 1) * lineAdvance;
}

float TextLayout::Measure(std::size_t begin, std::size_t end) const {
    return end > begin ? characters[end - 1].x + characters[end - 1].width - characters[begin].x : 0;
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
    while (end > begin && characters[end - 1].isSpace) --end;
    lines.push_back({begin, end, Measure(begin, end)});
}

}  // namespace Engine
