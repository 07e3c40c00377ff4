/*
 * Checks line breaking on a bare TextLayout, then a Text component and font loading inside the
 * engine. Lines shapes and wraps without a font file, so the widths in the table count characters.
 * The later tests use the Default_EnUs font: one reads back the size and overflow that a Text
 * settles on, the other gives damaged copies to the asset loader.
 */
#include "engine/ui/text.h"

#include "engine/base/files.h"
#include "tests/engine/ui/interface_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace Engine {
namespace {

/// The lines of `text` in a typeface whose every character is one em wide.
std::vector<std::string> Lines(const std::string& language, const std::string& text, float width, bool balances) {
    // With nothing but the replacement glyph in the face, all characters fall back to it and share
    // its advance of 1.
    const Typeface face{.language = language, .glyphs = {{.code = Typeface::Replacement, .advance = 1}}};
    TextLayout layout;
    layout.Shape(face, text, 0);
    layout.Wrap(width, balances);

    std::u32string codes;
    DecodeUtf8(text, codes);
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines())
        lines.push_back(EncodeUtf8(codes.substr(line.begin, line.end - line.begin)));
    return lines;
}

TEST(LineBreaking, FollowsEachLanguagesRules) {
    // Punctuation can pull a break forward: 湖がきれい fills a width of 5, but 。 may not open the next
    // line, so い moves down with it.
    const struct {
        std::string language;
        std::string text;
        float width;
        std::vector<std::string> lines;
        // Evens out the lines. A width of 14 has room for "we sat by the" and "fire", 13 and 4
        // characters; balancing gives 9 and 8.
        bool balances = false;
    } cases[] = {
        {"en", "a still lake", 7, {"a still", "lake"}},
        {"en", "one\n\ntwo ", 9, {"one", "", "two"}},
        {"en", "marshmallow", 5, {"marsh", "mallo", "w"}},
        {"en", "we sat by the fire", 14, {"we sat by", "the fire"}, true},
        {"en", "Look, a boat. It is his own fleet", 22, {"Look, a boat.", "It is his own fleet"}, true},
        {"ja", "なにその空！うらやましすぎる。", 13, {"なにその空！", "うらやましすぎる。"}, true},
        {"fr", "Tu viens ici ?", 13, {"Tu viens", "ici ?"}},
        {"fr", "dans l’eau", 8, {"dans", "l’eau"}},
        {"fr", "dit « oui »", 8, {"dit", "« oui »"}},
        {"ja", "湖がきれい。ね", 5, {"湖がきれ", "い。ね"}},
        {"ja", "あれは「月」", 4, {"あれは", "「月」"}},
        {"ja", "ねえちょっと", 3, {"ねえ", "ちょっ", "と"}},
        {"ja", "今日は湖が青い", 4, {"今日は", "湖が青い"}},
        {"zh", "你好你好。\n请看那边的湖水", 6, {"你好你好。", "请看那边", "的湖水"}, true},
        {"zh", "湖水很静，真好", 4, {"湖水很", "静，真好"}},
        {"zh", "她說“你好”", 3, {"她說", "“你", "好”"}},
        {"ko", "오늘 호수가 예쁘다", 5, {"오늘", "호수가", "예쁘다"}},
    };
    for (const auto& each : cases) EXPECT_EQ(Lines(each.language, each.text, each.width, each.balances), each.lines);
}

using Texts = InterfaceTest;

TEST_F(Texts, ShrinkToFitAndReportWhatDoesNot) {
    const Ref<Text> text = Show(R"(
components:
  RectTransform: {size: [200, 50]}
  Text: {font: Fonts/Default_EnUs, fontSize: 40, minFontSize: 24, text: Start}
)")
                               ->GetComponent<Text>();
    EXPECT_EQ(text->ShownFontSize(), 40);

    text->SetText("Commencement");
    EXPECT_THAT(text->ShownFontSize(), testing::AllOf(testing::Gt(24), testing::Lt(30)));
    EXPECT_EQ(text->LineCount(), 1);
    EXPECT_FALSE(text->IsOverflowing());

    text->SetText("Commencer la visite du campement au bord du lac");
    EXPECT_EQ(text->ShownFontSize(), 24);
    EXPECT_TRUE(text->IsOverflowing());

    // The repeated letter is reported once and the invalid byte as U+FFFD, while the narrow space
    // and the line break do not count as missing.
    text->SetText("Cœur\u202F!\nקק\xFF");
    EXPECT_EQ(text->MissingCharacters(), "ק\uFFFD");
}

TEST_F(Texts, ABrokenFontFailsItsLoadWithOneLine) {
    const std::string whole = ReadWholeFile(InstallFolder() / "assets/Fonts/Default_EnUs.font").value();
    Typeface strayGlyph = Typeface::Decode(whole);
    // Encoding it again keeps the data well formed, so the glyph's position is what this copy
    // fails on.
    strayGlyph.glyphs.back().x = 60000;
    int number = 0;
    for (const std::string& bytes : {std::string(), whole.substr(0, 500), "junk" + whole, strayGlyph.Encode()}) {
        const std::string name = "Broken" + std::to_string(++number);
        Assets::AddFile(name + ".font", bytes);
        EXPECT_FALSE(Assets::Load<FontAsset>(name));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace Engine
