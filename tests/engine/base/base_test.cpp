/*
 * Checks the base layer without spawning objects: rotation conventions, curve evaluation, reading
 * YAML through Node and finding the language of a locale name. The tests are independent of each
 * other and mostly compare tables of inputs with the expected results or messages.
 */
#include "engine/base/curve.h"
#include "engine/base/node.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The values have gaps and reach from -1 to 255, so names must be found at both ends, while 1 and
// 2 can be combined as bits.
enum class Season { Unknown = -1, Spring = 1, Summer = 2, All = 255 };

TEST(Maths, PositivePitchLooksDownAndPositiveYawRight) {
    EXPECT_THAT(Euler(90, 0, 0) * ForwardAxis, IsNear(-UpAxis, 1e-5f));
    EXPECT_THAT(Euler(0, 90, 0) * ForwardAxis, IsNear(RightAxis, 1e-5f));
    EXPECT_THAT(EulerAngles(LookRotation({1, -1, 0})), IsNear(Vector3(45, 90, 0), 1e-3f));
}

TEST(Maths, EulerAnglesReadBackInTheirRanges) {
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{120, 0, 0}, {60, 180, 180}},
        {{90, 40, 0}, {90, 40, 0}},   {{0, 360, 0}, {0, 0, 0}},
    };
    for (const auto& [written, read] : cases) EXPECT_THAT(EulerAngles(Euler(written)), IsNear(read, 0.01f));
}

TEST(Curve, HoldsItsEndsAndSurvivesZeroLength) {
    // Runs from value 2 at time 1 to value 6 at time 3, so time 1.5 gives 2 + 0.5 * 2 = 3.
    const Curve line = Curve::Linear(1, 2, 3, 6);
    EXPECT_FLOAT_EQ(line.Evaluate(0), 2);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3);
    EXPECT_FLOAT_EQ(line.Evaluate(9), 6);
    // Both keys lie at time 0; the later value counts, and no division by the zero length may
    // show.
    EXPECT_FLOAT_EQ(Curve::Linear(0, 0, 0, 1).Evaluate(0), 1);
}

TEST(Node, ReadsEnumeratorsColoursAndMergedMaps) {
    const Node root = Node::Parse("a: &a {x: [Spring, Summer], y: All}\nb: {<<: *a, y: Unknown, c: '#FF000080'}", "f");
    // A list of enumerators is joined as bits, 1 | 2 = 3. Here x comes from the merged map a,
    // while b's own y wins over the merged one.
    EXPECT_EQ(static_cast<int>(root["b"]["x"].AsEnum<Season>()), 3);
    EXPECT_EQ(root["a"]["y"].AsEnum<Season>(), Season::All);
    EXPECT_EQ(root["b"]["y"].AsEnum<Season>(), Season::Unknown);
    EXPECT_EQ(root["b"]["c"].AsColor(), (Color{1, 0, 0, 128 / 255.0f}));
}

TEST(Node, FaultsNameFileLineAndExpectation) {
    // Parsing happens inside the checked expression, because the last three faults are thrown by
    // Parse before a value is read.
    const auto fault = [](const char* text, auto read, const char* expected) {
        EXPECT_THAT([&] { read(Node::Parse(text, "f.yaml")["v"]); }, ThrowsMessage<ContentError>(HasSubstr(expected)));
    };
    fault("\nv: 1.5", std::mem_fn(&Node::AsInt), "f.yaml:2: expected a whole number");
    fault("v: nan", std::mem_fn(&Node::AsFloat), "f.yaml:1: expected a number");
    fault("v: [1, 2]", std::mem_fn(&Node::AsVector3), "expected a list of 3 numbers");
    fault("v: Autumn", std::mem_fn(&Node::AsEnum<Season>), "one of Unknown, Spring, Summer, All");
    fault("v: 1\nv: 2", std::mem_fn(&Node::AsInt), "f.yaml:2: \"v\" is given twice");
    fault("v: [1,\n", std::mem_fn(&Node::AsInt), "not valid YAML");
    fault("v: &loop [*loop]", std::mem_fn(&Node::AsInt), "inside its own anchor");
}

TEST(Host, LocalesNameTheirLanguage) {
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"fr_CA.UTF-8", SystemLanguage::French},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::Chinese},
        {"kok_IN", SystemLanguage::Unknown},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
