/*
 * Bakes authored drawings, atlases and fonts through the fixture, then reads the written assets
 * back as pixels, nodes and glyphs. The picture and font tests use the same fixture: Author puts a
 * source in place, BakeWith runs the named kind of baking, and Asset fetches a result. Two of the
 * tests bake repeatedly in the same folders, so their later bakes depend on what the earlier ones
 * left behind.
 */
#include "engine/base/node.h"
#include "engine/text/typeface.h"
#include "tests/tools/bake/bake_fixture.h"
#include "tools/bake/pictures/picture.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace Bake {
namespace {

using Engine::Node;
using Engine::Vector4;

std::string Svg(const std::string& attributes, const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">" + body + "</svg>";
}

using PictureBaking = BakeFixture;

TEST_F(PictureBaking, ColourBleedsUnderClearPixelsAndSharedShapesAreInputs) {
    Author("Dot.svg", Svg("width='16' height='16' data-scale='2' data-border='1 2 3 4'", "<use href='_parts.svg#a'/>"));
    // The second round rewrites only the shared file and leaves Dot.svg untouched. The sheet turns
    // blue only if the shape it uses counts as an input of the drawing.
    for (const auto& [name, red] : {std::pair("red", 255), std::pair("blue", 0)}) {
        Author("_parts.svg",
               Svg("", std::string("<rect id='a' x='6' y='6' width='4' height='4' fill='") + name + "'/>"));
        ASSERT_THAT(BakeWith({"pictures"}).faults, IsEmpty());
        const Picture picture = Picture::DecodePng(Asset("Dot_Sheet.png"));
        EXPECT_EQ(picture.width, 32);
        // The corner lies outside the small square, so its alpha is 0, yet it carries the square's
        // colour. Filtering across the edge then mixes in no foreign colour.
        EXPECT_THAT(picture.At(0, 0), ElementsAre(red, 0, 255 - red, 0));
    }
    const Node sprite = Node::Parse(Asset("Dot.yaml"), "Dot.yaml");
    // The border is authored in the drawing's units and grows with the scale of 2, just as the
    // picture grows from 16 to 32 pixels.
    EXPECT_EQ(sprite["border"].AsVector4(), Vector4(2, 4, 6, 8));
    EXPECT_EQ(sprite["pixelsPerUnit"].AsInt(), 200);
}

TEST_F(PictureBaking, AnAtlasListsWhereEachSpriteLies) {
    Author("Icons.atlas.yaml", "{scale: 1, aliases: {Red: [Warm]}}");
    Author("Icons/Red.svg", Svg("width='40' height='10'", "<rect width='40' height='10' fill='red'/>"));
    Author("Icons/Blue.svg", Svg("width='20' height='30'", "<rect width='20' height='30' fill='blue'/>"));
    ASSERT_THAT(BakeWith({"pictures"}).faults, IsEmpty());
    EXPECT_THAT(Assets(), ElementsAre("Icons.yaml", "Icons_Sheet.png"));

    const Picture sheet = Picture::DecodePng(Asset("Icons_Sheet.png"));
    const Node atlas = Node::Parse(Asset("Icons.yaml"), "Icons.yaml");
    // Two drawings give three entries, because the alias Warm is listed as a sprite of its own. It
    // shows the red drawing, so the loop expects red for all but Blue.
    ASSERT_EQ(atlas["sprites"].Items().size(), 3);
    for (const Node& sprite : atlas["sprites"].Items()) {
        // The rectangle counts y from the bottom, while picture rows count from the top. With a
        // sheet 64 high, y 10 and height 30, the sprite fills rows 24 to 53, and the rows just
        // beyond are 64 - 10 = 54 and 64 - 10 - 30 - 1 = 23.
        const glm::ivec4 rect = sprite["rect"].AsVector4();
        const int red = sprite["name"].AsString() == "Blue" ? 0 : 255;
        // One pixel beyond the corners, which filtering reaches.
        EXPECT_THAT(sheet.At(rect.x - 1, sheet.height - rect.y), ElementsAre(red, 0, 255 - red, 255));
        EXPECT_THAT(sheet.At(rect.x + rect.z, sheet.height - rect.y - rect.w - 1), ElementsAre(red, 0, 255 - red, 255));
    }
}

TEST_F(PictureBaking, FaultsNameTheirSource) {
    Author("a.svg", "<svg");
    Author("b.svg", Svg("width='8' height='8' data-border='5'", ""));
    Author("c.atlas.yaml", "");
    // All three faults come from a single bake, so one bad source does not keep the others from
    // being examined.
    EXPECT_THAT(BakeWith({"pictures"}).faults,
                testing::UnorderedElementsAre(StartsWith("a.svg"), StartsWith("b.svg"), StartsWith("c.atlas.yaml")));
}

using FontBaking = BakeFixture;

TEST_F(FontBaking, AFontHoldsItsLanguageAndIsBakedAgainOnlyForNewCharacters) {
    Author("F.font.yaml", R"(
defaults: {file: /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc, alsoTexts: {JaJp: [Permit]}}
languages: {KoKr: {family: Noto Sans CJK KR, language: ko}}
materials: {Front: {shader: Shaders/Text, depthTest: false}}
)");
    // Only the Korean text differs between calls, so the number of baked fonts depends on that
    // alone.
    const auto bake = [&](const std::string& korean) {
        Author("Text/a.text.yaml", "Lake: {EnUs: a, FrFr: a, JaJp: 湖, ZhHans: a, ZhHant: a, KoKr: " + korean +
                                       "}\nPermit: {EnUs: a, FrFr: a, JaJp: 許, ZhHans: a, ZhHant: a, KoKr: a}");
        return BakeWith({"fonts"}).baked;
    };
    ASSERT_EQ(bake("호수"), 1);
    // The same two syllables in another order, and an exclamation mark that must already be in the
    // font, so nothing is baked.
    EXPECT_EQ(bake("수호!"), 0);
    EXPECT_THAT(Assets(), ElementsAre("F_KoKr.font", "F_KoKr_Front.yaml"));

    const auto face = Engine::Typeface::Decode(Asset("F_KoKr.font"));
    // The Japanese character comes from Permit, which alsoTexts names, and the accented letter is
    // in none of the texts, so it must be included regardless.
    for (const char32_t code : std::u32string(U"호수許é ")) EXPECT_TRUE(face.Find(code));
    // This one stands only in the Japanese text of Lake, which alsoTexts does not name.
    EXPECT_FALSE(face.Find(U'湖'));
    EXPECT_LT(face.Kerning(U'T', U'o'), 0);

    // The field is clear at the rim of a cell and inside the ink in the middle of a stroke.
    const Engine::Glyph& stroke = *face.Find(U'I');
    const std::uint8_t* row = &face.atlas[(stroke.y + stroke.height / 2) * face.atlasWidth + stroke.x];
    EXPECT_LT(row[0], 16);
    EXPECT_GT(row[stroke.width / 2], 140);
}

}  // namespace
}  // namespace Bake
