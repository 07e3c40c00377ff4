/*
 * Lays out text in two stages. Shaping decodes it and gives every character a glyph, a position on
 * one endless line, and flags for where breaks may fall. Wrapping then cuts that line into ranges
 * for a given width and can be repeated without shaping again. Paragraphs are filled greedily, and
 * on request their lines are evened out afterwards without changing their number.
 */
#include "engine/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>

namespace Engine {
namespace {

/// A rectangle sized from a text's own width must take that text despite rounding.
constexpr float Tolerance = 0.002f;
/// A line ends early for the sake of a phrase only when it is at least this full.
constexpr float LeastFill = 0.6f;
/// Two lines part between clauses when the shorter is then at least this much of the longer.
constexpr float LeastClauseShare = 0.4f;

bool IsHangul(char32_t code) {
    return (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0x3131 && code <= 0x318E);
}

bool IsHiragana(char32_t code) {
    return code >= 0x3041 && code <= 0x309F;
}

bool IsLatinLetter(char32_t code) {
    return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z') || (code >= 0xC0 && code <= 0x17F);
}

bool IsSpace(char32_t code) {
    return code == U' ' || code == U'\u3000' || IsInvisibleCharacter(code);
}

/// Places where the Unicode rules allow a break that a reader would not expect.
bool StaysTogether(char32_t before, char32_t after) {
    // Comes first, so that a space beside Hangul still allows a break.
    if (IsSpace(before)) return false;
    // Korean breaks at its spaces, not between syllables.
    if (IsHangul(before) || IsHangul(after)) return true;
    // An apostrophe counts as a closing quote.
    if (before == U'\u2019' && IsLatinLetter(after)) return true;
    // These characters should not begin a line.
    return std::u32string_view(U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー～♪…").find(after) !=
           std::u32string_view::npos;
}

/// Whether a break here falls between phrases. In Japanese a phrase usually ends with its run of hiragana.
bool EndsPhrase(char32_t before, char32_t after) {
    // In 私は学校 a phrase ends after は, where hiragana meets kanji.
    return IsSpace(before) || std::u32string_view(U"、。，！？：；…").find(before) != std::u32string_view::npos ||
           (IsHiragana(before) && !IsHiragana(after));
}

bool EndsClause(char32_t code) {
    return std::u32string_view(U".,!?:;、。，！？：；…").find(code) != std::u32string_view::npos;
}

}  // namespace

void TextLayout::Shape(const Typeface& face, std::string_view text, float characterSpacing) {
    // The line breaking library needs its tables set up once, before the first use.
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
        // Only `\n` forces a new line; other breaks the library calls mandatory count neither as
        // forced nor as allowed.
        Character character{.x = pen,
                            .isSpace = IsSpace(code),
                            .canBreakAfter = breaks[i] == LINEBREAK_ALLOWBREAK && !StaysTogether(code, next),
                            .endsPhrase = EndsPhrase(code, next),
                            .mustBreakAfter = code == U'\n'};
        if (!IsInvisibleCharacter(code)) {
            character.glyph = face.Find(code);
            if (!character.glyph) {
                // Each missing character is listed once, however often it occurs.
                if (missing.find(code) == std::u32string::npos) missing += code;
                character.glyph = face.Find(Typeface::Replacement);
            }
        }
        // Characters without a glyph, not even the replacement, keep zero width and do not move
        // the pen.
        if (character.glyph) {
            character.width = character.glyph->advance;
            // Spacing and kerning go into the next position, not into the width, so they never
            // count after a line's last character. Two glyphs of 10 with spacing 2 measure 22.
            pen += character.width + characterSpacing + face.Kerning(code, next);
        }
        characters.push_back(character);
    }
}

void TextLayout::Wrap(float width, bool balances) {
    lines.clear();
    hasSplitWord = false;
    // A paragraph includes its `\n`. Text that ends in one gets no empty line after it, and empty
    // text gets no lines at all.
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        while (end < characters.size() && !characters[end++].mustBreakAfter) continue;
        const std::size_t firstLine = lines.size();
        const bool isWhole = WrapParagraph(begin, end, width);
        hasSplitWord |= !isWhole;
        // A paragraph with a split word, or with a single line, is left as it is.
        if (balances && isWhole && lines.size() > firstLine + 1) Balance(begin, end, firstLine, width);
    }
}

// Fills lines greedily and returns false if some word had to be cut because its line had no
// allowed break.
bool TextLayout::WrapParagraph(std::size_t begin, std::size_t end, float width) {
    bool isWhole = true;
    std::size_t lastBreak = 0;
    std::size_t lastPhrase = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const Character& character = characters[i];
        // Spaces may hang over the edge. A line keeps at least one character however narrow the
        // width, which also ends the loop. It repeats because a break at an early phrase can leave
        // a rest that is still too wide.
        while (!character.isSpace && i > begin && Measure(begin, i + 1) > width + Tolerance) {
            const bool canBreak = lastBreak > begin;
            // At width 100, a phrase ending at 65 is preferred to a later break at 95; one ending
            // at 55 is not.
            const bool keepsPhrase = lastPhrase > begin && Measure(begin, lastPhrase) >= width * LeastFill;
            const std::size_t lineEnd = keepsPhrase ? lastPhrase : canBreak ? lastBreak : i;
            isWhole &= canBreak;
            lines.push_back(MakeLine(begin, lineEnd));
            begin = lineEnd;
        }
        if (character.canBreakAfter) lastBreak = i + 1;
        if (character.canBreakAfter && character.endsPhrase) lastPhrase = i + 1;
    }
    lines.push_back(MakeLine(begin, end));
    return isWhole;
}

// Searches by halving for the narrowest width that still gives the same number of lines, which
// makes them similar in length.
void TextLayout::Balance(std::size_t begin, std::size_t end, std::size_t firstLine, float width) {
    const std::size_t count = lines.size();
    if (count == firstLine + 2 && PartBetweenClauses(begin, end, width)) return;
    const auto rewrap = [&](float narrower) {
        // Drops only this paragraph's lines; those of earlier paragraphs stay.
        lines.resize(firstLine);
        return WrapParagraph(begin, end, narrower) && lines.size() == count;
    };
    // Breaking inside a phrase is a price worth paying only to rescue a very short last line.
    const int phraseBreaks = CountPhraseBreaks(firstLine);
    // Stranded means under a fifth of the width, such as less than 80 of 400.
    const bool isStranded = lines.back().width < width * (1 - LeastFill) / 2;

    constexpr float Precision = 0.25f;
    float wideEnough = width;
    float tooNarrow = 0;
    // `wideEnough` always holds a width that worked, beginning with the full one. From 400 this
    // takes 11 halvings.
    while (wideEnough - tooNarrow > Precision) {
        const float middle = (wideEnough + tooNarrow) / 2;
        const bool isGood = rewrap(middle) && (isStranded || CountPhraseBreaks(firstLine) >= phraseBreaks);
        (isGood ? wideEnough : tooNarrow) = middle;
    }
    // The last width tried may have failed, so the lines are made anew.
    rewrap(wideEnough);
}

// Replaces the last two lines, so the paragraph must consist of exactly those. Of the breaks after
// clause punctuation where both halves fit, it takes the most even one.
bool TextLayout::PartBetweenClauses(std::size_t begin, std::size_t end, float width) {
    std::size_t best = 0;
    float bestShare = LeastClauseShare;
    for (std::size_t next = begin + 1; next < end; ++next) {
        if (!characters[next - 1].canBreakAfter) continue;
        const Line first = MakeLine(begin, next);
        // The line's end excludes trailing spaces, so this looks at the punctuation before them. A
        // line of spaces alone has no such character.
        if (first.end == begin || !EndsClause(codes[first.end - 1])) continue;
        const auto [shorter, longer] = std::minmax({first.width, MakeLine(next, end).width});
        // Widths of 100 and 30 are refused; 100 and 50 pass and raise the bar to 0.5. Two empty
        // widths are refused here too, before the division.
        if (longer > width + Tolerance || shorter <= longer * bestShare) continue;
        best = next;
        bestShare = shorter / longer;
    }
    if (best == 0) return false;
    lines[lines.size() - 2] = MakeLine(begin, best);
    lines.back() = MakeLine(best, end);
    return true;
}

int TextLayout::CountPhraseBreaks(std::size_t firstLine) const {
    // The first line is passed over because it begins the paragraph, not at a break chosen by
    // wrapping.
    return static_cast<int>(std::count_if(lines.begin() + firstLine + 1, lines.end(),
                                          [&](const Line& line) { return characters[line.begin - 1].endsPhrase; }));
}

float TextLayout::Width() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

float TextLayout::Height(float lineAdvance) const {
    if (lines.empty()) return 0;
    // Three lines with an advance of 20 take one ascent and descent plus 40.
    return Typeface::Ascent + Typeface::Descent + static_cast<float>(lines.size() - 1) * lineAdvance;
}

float TextLayout::Measure(std::size_t begin, std::size_t end) const {
    // Positions run on across the whole text, so the first character's position is subtracted.
    return end > begin ? characters[end - 1].x + characters[end - 1].width - characters[begin].x : 0;
}

// Trims trailing spaces from range and width, so a line may end before the next begins.
TextLayout::Line TextLayout::MakeLine(std::size_t begin, std::size_t end) const {
    while (end > begin && characters[end - 1].isSpace) --end;
    return {begin, end, Measure(begin, end)};
}

}  // namespace Engine
