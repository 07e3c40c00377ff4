#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/typeface.h"

namespace Engine {

/// Breaks a string into lines. Everything is measured in ems, so one shaping serves every font size, and the
/// buffers are reused from one string to the next.
class TextLayout {
public:
    struct Character {
        const Glyph* glyph = nullptr;  ///< Null for an invisible character.
        float x = 0;                   ///< The pen's position, were the whole text one line.
        float width = 0;
        bool isSpace = false;
        bool canBreakAfter = false;
        bool endsPhrase = false;
        bool mustBreakAfter = false;
    };

    /// A range of `Characters()` without its trailing spaces.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
    };

    /// Looks the characters up and finds where lines may end. `face` must outlive the use of `Characters()`.
    void Shape(const Typeface& face, std::string_view text, float characterSpacing);
    /// Fills lines of at most `width`, ending them between phrases where it can. A word longer than a line is split.
    /// Balancing evens out each paragraph's lines without adding any, so that no word is left alone on the last.
    void Wrap(float width, bool balances = false);

    std::span<const Character> Characters() const { return characters; }
    std::span<const Line> Lines() const { return lines; }
    float Width() const;
    float Height(float lineAdvance) const;
    bool HasSplitWord() const { return hasSplitWord; }
    /// The characters of the shaped text that the typeface lacks, each once.
    const std::u32string& Missing() const { return missing; }

private:
    /// False when it had to split a word.
    bool WrapParagraph(std::size_t begin, std::size_t end, float width);
    void Balance(std::size_t begin, std::size_t end, std::size_t firstLine, float width);
    /// Moves the break between the last two lines; false when no clause ends at a good place.
    bool PartBetweenClauses(std::size_t begin, std::size_t end, float width);
    int CountPhraseBreaks(std::size_t firstLine) const;
    float Measure(std::size_t begin, std::size_t end) const;
    /// Without its trailing spaces.
    Line MakeLine(std::size_t begin, std::size_t end) const;

    std::u32string codes;
    std::u32string missing;
    std::string breaks;
    std::vector<Character> characters;
    std::vector<Line> lines;
    bool hasSplitWord = false;
};

}  // namespace Engine
