#include "engine/ui/text.h"
#include "game/core/debug/debug_views.h"
#include "game/core/text/font_manager.h"
#include "game/core/text/format_text.h"
#include "game/core/text/text_manager.h"
#include "tests/support/game_test.h"

namespace {

using namespace Engine;
using namespace Common;
using namespace Corvalen;
using enum ParameterManager::LanguageType;

TEST(FormatText, FillsPlaceholdersAndShowsStrayBraces) {
    const std::pair<const char*, const char*> cases[] = {
        {"Scene{0:000}", "Scene007"}, {"{1} s, {2}", "3 s, lake"},
        {"{{0}}", "{0}"},             {"a { b {0}", "a { b 7"},
        {"{0", "{0"},                 {"} {} {3} {x} {0:q}", "} {} {3} {x} {0:q}"},
        {"{0:}", "7"},                {"{99999999999999999999}", "{99999999999999999999}"},
    };
    for (const auto& [format, expected] : cases) EXPECT_EQ(FormatText(format, 7, 3.0f, "lake"), expected);
}

using Texts = GameTest;

TEST_F(Texts, AnUnknownIdOrLanguageGivesTheId) {
    const auto& texts = TextManager::Instance();
    EXPECT_EQ(texts.GetText("UI0_0621", FrFr), "Oui");
    EXPECT_EQ(texts.GetText("UI0_0621", None), "UI0_0621");
    EXPECT_EQ(texts.GetText("Nothing"), "Nothing");
    EXPECT_EQ(texts.GetTalker("SUB2_042_0010_1"), "Mireth");
    EXPECT_EQ(texts.GetTalker("UI0_0621"), "");
    EXPECT_THROW(TextManager().GetText("UI0_0621"), std::logic_error);
}

TEST_F(Texts, ALabelWakesInTheCurrentLanguageWithItsFontAndSpacing) {
    struct Case {
        ParameterManager::LanguageType language;
        const char *font, *text, *jpEnOnly;
        float lineSpacing, titleSpacing;
    };
    for (const Case& c : {Case{FrFr, "Default_FrFr", "Oui", "Yes", -20, 10},
                          Case{JaJp, "Default_JaJp", "はい", "はい", -20, 10},
                          Case{KoKr, "Default_KoKr", "예", "Yes", 0, 5}}) {
        Options().SetLanguage(c.language);
        EngineLibrary::FontManager::Instance().Initialize();
        const auto root = Spawn(R"(
children:
  - components: {Text: , UITextID: {textID: UI0_0621}, FontAssetSelector: {spacingOffsetType: Title}}
  - components: {Text: , UITextID: {textID: UI0_0621, isJpEnOnly: true}}
  - components: {Text: , UIActiveOnlyLanguage: {activeLanguageList: [JaJp]}})");
        const auto texts = root->GetComponentsInChildren<Text>(true);
        EXPECT_EQ(texts[0]->GetText(), c.text);
        EXPECT_EQ(texts[0]->Font()->Name(), c.font);
        EXPECT_EQ(texts[0]->LineSpacing(), c.lineSpacing);
        EXPECT_EQ(texts[0]->CharacterSpacing(), c.titleSpacing);
        EXPECT_EQ(texts[1]->GetText(), c.jpEnOnly);
        EXPECT_EQ(texts[2]->GetGameObject()->ActiveSelf(), c.language == JaJp);
    }
}

using DebugViews = GameTest;

TEST_F(DebugViews, APauseDoesNotSpoilTheFrameRate) {
    const auto view = Spawn("components: {Text: , DebugPerformanceView: {fpsText: .}}");
    Step(5);
    Time::SetTimeScale(0);
    Step(5);
    Time::SetTimeScale(1);
    StepSeconds(1.1f);
    EXPECT_EQ(view->GetComponent<Text>()->GetText(), "FPS:60.00");
}

}  // namespace
