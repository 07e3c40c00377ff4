/*
 * Checks how texts are formatted, looked up by id and shown in the chosen language, along with
 * language-dependent pictures and two debug views. Labels and pictures pick their language when
 * they are spawned, so the tests set the option first and spawn afterwards. The debug views
 * refresh as frames go by, and are stepped before they are read.
 */
#include "engine/ui/text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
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

// The arguments are 7, 3.0f and "lake". A placeholder that cannot be filled stays as written,
// whether its index is past the last argument (3), not a number (x) or too big for an integer, or
// its format is unknown (q). An empty format, as in "{0:}", gives a plain 7.
TEST(FormatText, FillsPlaceholdersAndShowsStrayBraces) {
    const std::pair<const char*, const char*> cases[] = {
        {"Scene{0:000}", "Scene007"},
        {"{1} s, {2}", "3 s, lake"},
        {"{{0}}", "{0}"},
        {"a { b {0}", "a { b 7"},
        {"{0", "{0"},
        {"} {} {3} {x} {0:q}", "} {} {3} {x} {0:q}"},
        {"{0:}", "7"},
        {"{99999999999999999999}", "{99999999999999999999}"},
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
    // A newly built manager throws, unlike the shared one, which answers an unknown id with the id
    // itself.
    EXPECT_THROW(TextManager().GetText("UI0_0621"), std::logic_error);
}

TEST_F(Texts, ALabelWakesInTheCurrentLanguageWithItsFontAndSpacing) {
    struct Case {
        ParameterManager::LanguageType language;
        const char *font, *text, *jpEnOnly;
        float lineSpacing, titleSpacing;
    };
    for (const Case& c :
         {Case{FrFr, "Default_FrFr", "Oui", "Yes", -20, 10}, Case{JaJp, "Default_JaJp", "はい", "はい", -20, 10},
          Case{KoKr, "Default_KoKr", "예", "Yes", 0, 5}}) {
        Options().SetLanguage(c.language);
        // The font differs by language, so this has to follow the change of language and come
        // before the spawn.
        EngineLibrary::FontManager::Instance().Initialize();
        const auto root = Spawn(R"(
children:
  - components: {Text: , UITextID: {textID: UI0_0621}, FontAssetSelector: {spacingOffsetType: Title}}
  - components: {Text: , UITextID: {textID: UI0_0621, isJpEnOnly: true}}
  - components: {Text: , UIActiveOnlyLanguage: {activeLanguageList: [JaJp]}})");
        // Passing true includes inactive objects. The third label is switched off outside
        // Japanese, and texts[2] would then be missing.
        const auto texts = root->GetComponentsInChildren<Text>(true);
        EXPECT_EQ(texts[0]->GetText(), c.text);
        EXPECT_EQ(texts[0]->Font()->Name(), c.font);
        EXPECT_EQ(texts[0]->LineSpacing(), c.lineSpacing);
        EXPECT_EQ(texts[0]->CharacterSpacing(), c.titleSpacing);
        // With isJpEnOnly set, French and Korean both show the English "Yes", and only Japanese
        // keeps its own text.
        EXPECT_EQ(texts[1]->GetText(), c.jpEnOnly);
        EXPECT_EQ(texts[2]->GetGameObject()->ActiveSelf(), c.language == JaJp);
    }
}

TEST_F(Texts, APictureIsChosenByLanguageFromAFolderOrAnAtlas) {
    // The widths tell the pictures apart: 8 is this whole file, while 2 and 6 are the English and
    // French parts of the atlas cut from it.
    Assets::AddFile("Textures/Signs/FrFr/Lake_FrFr.png", Texture2D(8, 4).EncodeToPNG());
    Assets::AddFile("Textures/Signs/All_FrFr.yaml", R"(
type: SpriteAtlas
texture: Textures/Signs/FrFr/Lake_FrFr
sprites: [{name: Tent_EnUs, rect: [0, 0, 2, 4]}, {name: Tent_FrFr, rect: [2, 0, 6, 4]}])");
    // The image starts out with a card, so an empty sprite at the end shows that the selector
    // cleared it when there was no Korean picture.
    constexpr char Signs[] = R"(
components: {CookingSpriteAtlasLoader: {dirPath: Signs, spriteAtlasName: All}}
children:
  - components: {Image: {sprite: Textures/UI/Card}, UILanguageImageSelector: {dirPath: Signs, keyName: Lake}}
  - components:
      SpriteRenderer:
      UILanguageImageSelector: {dirPath: Signs, isSpriteAtlas: true, spriteAtlasName: All, keyName: Tent})";

    Options().SetLanguage(FrFr);
    const auto french = Spawn(Signs);
    EXPECT_EQ(french->GetComponentInChildren<Image>()->GetSprite()->GetRect().width, 8);
    EXPECT_EQ(french->GetComponentInChildren<SpriteRenderer>()->GetSprite()->GetRect().width, 6);

    Options().SetLanguage(KoKr);
    EXPECT_FALSE(Spawn(Signs)->GetComponentInChildren<Image>()->GetSprite());
}

using DebugViews = GameTest;

TEST_F(DebugViews, TheParameterViewFollowsTheRun) {
    const auto texts = Spawn(R"(
components: {DebugParameterView: {sceneNoText: Scene, versionText: Version, debugText: Note}}
children:
  - {name: Scene, components: {Text: }}
  - {name: Version, components: {Text: }}
  - {name: Note, components: {Text: }})")
                           ->GetComponentsInChildren<Text>();
    // Set after the spawn, so the view has to read the values again in a later frame. Scene 1 is
    // padded to 001.
    RunValues().SetCurrentSceneNo(1);
    RunValues().SetDebugText("here");
    Step();
    EXPECT_EQ(texts[0]->GetText(), "Scene:001");
    EXPECT_THAT(texts[1]->GetText(), testing::MatchesRegex("Ver. [0-9.]+"));
    EXPECT_EQ(texts[2]->GetText(), "here");
}

TEST_F(DebugViews, APauseDoesNotSpoilTheFrameRate) {
    const auto view = Spawn("components: {Text: , DebugPerformanceView: {fpsText: .}}");
    Step(5);
    Time::SetTimeScale(0);
    // These frames pass without any scaled time. If they were counted but only scaled time was
    // added up, the rate would come out above 60.
    Step(5);
    Time::SetTimeScale(1);
    StepSeconds(1.1f);
    EXPECT_EQ(view->GetComponent<Text>()->GetText(), "FPS:60.00");
}

}  // namespace
