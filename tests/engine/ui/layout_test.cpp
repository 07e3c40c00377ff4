/*
 * Checks where rectangles land on the screen: anchors and margins, canvas scaling, layout groups,
 * and fitters for content, proportions and text. A test builds objects from YAML under the
 * fixture's canvas, changes a size, an activity or the window, and compares left, bottom, right
 * and top in pixels. Changes to layouts and to the window are read after a frame, whereas plain
 * rectangles are right as soon as they are created.
 */
#include "engine/render/camera.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/interface_test.h"

namespace Engine {
namespace {

using Layout = InterfaceTest;

TEST_F(Layout, ShortKeysPlaceARectangleInsideTheInstantiation) {
    // The expected numbers are for a screen of 1280 by 720. A named anchor sets the pivot too:
    // TopRight puts the top right corner at 1280 - 10 and 720 - 20, unless a pivot is given as in
    // the third case. Margins run left, bottom, right, top, so the right edge in the fourth is
    // 1280 - 30 = 1250.
    const std::pair<std::string, Vector4> cases[] = {
        {"{size: [200, 40]}", {540, 340, 740, 380}},
        {"{anchor: TopRight, position: [-10, -20], size: 50}", {1220, 650, 1270, 700}},
        {"{pivot: [0.5, 0.5], anchor: BottomLeft, size: 50}", {-25, -25, 25, 25}},
        {"{anchor: Stretch, margin: [10, 20, 30, 40]}", {10, 20, 1250, 680}},
        {"{anchor: StretchTop, margin: 10, size: [0, 60]}", {10, 660, 1270, 720}},
        {"{anchorMin: [0.25, 0], anchorMax: [0.5, 1]}", {320, 0, 640, 720}},
    };
    for (const auto& [keys, expected] : cases) {
        const Ref<GameObject> plain =
            Show("children: [{name: Box, active: false, components: {RectTransform: " + keys + "}}]");
        // Read before any frame and while Box is inactive, so the placement cannot depend on a
        // layout pass.
        EXPECT_THAT(OnScreen("Box"), IsNear(expected, 0.1f)) << keys;
        Destroy(plain);
        // Lets the old Box go before the next one is made, since Get returns the first object with
        // the name.
        Step();
    }
}

TEST_F(Layout, MovingTheTransformMovesTheAnchoredPositionForGoodAndCopiesKeepIt) {
    const Ref<GameObject> box = Show("{name: Box, components: {RectTransform: {anchor: Right, size: 100}}}");
    // The right edge moves to 640 + 600 = 1240, which is 40 left of its anchor. On a screen 1680
    // wide it keeps that distance and lies at 1640.
    box->GetTransform()->SetLocalPosition({600, 30, 0});
    host.screenSize = {1680, 720};
    Step();
    EXPECT_THAT(OnScreen("Box"), Covers(1540, 340, 1640, 440));

    Instantiate(box, canvas->GetTransform())->SetName("Copy");
    EXPECT_THAT(OnScreen("Copy"), Covers(1540, 340, 1640, 440));
}

TEST_F(Layout, TheReferenceScreenFitsAnyWindowInEitherScreenMode) {
    Show("{name: Page, components: {RectTransform: {size: [1280, 720]}}}");
    const auto camera = Spawn("{position: [3, 2, 1], rotation: [20, 50, 0], components: {Camera: }}");
    canvas->SetWorldCamera(camera->GetComponent<Camera>());
    for (const RenderMode mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
        canvas->SetRenderMode(mode);
        // Passes through a tiny window first, from which the layout must recover. At 640 by 480
        // the smaller ratio, 0.5, gives a page 360 high with 60 free below it. At 2520 by 1080 the
        // ratio 1.5 gives a width of 1920 with 300 free on each side.
        host.screenSize = {1, 1};
        Step();
        host.screenSize = {640, 480};
        Step();
        EXPECT_THAT(OnScreen("Page"), Covers(0, 60, 640, 420));
        host.screenSize = {2520, 1080};
        Step();
        EXPECT_THAT(OnScreen("Page"), Covers(300, 0, 2220, 1080));
    }
    // The page's top right corner must also reach the same pixel through the turned camera's own
    // projection.
    const Vector3 corner = Get<Transform>("Page")->TransformPoint({640, 360, 0});
    EXPECT_THAT(Vector2(canvas->WorldCamera()->WorldToScreenPoint(corner)), IsNear(Vector2(2220, 1080), 0.5f));
}

TEST_F(Layout, AFittedColumnFollowsTheSizeActivityAndScaleOfItsChildren) {
    Show(R"(
name: Column
components:
  RectTransform: {anchor: BottomLeft, size: [300, 0]}
  VerticalLayoutGroup: {spacing: 10, padding: 5, childAlignment: TopLeft}
  ContentSizeFitter: {vertical: true}
children:
  - {name: A, components: {RectTransform: {size: [100, 40]}}}
  - {name: B, scale: [1, 2, 1], components: {RectTransform: {size: [100, 20]}}}
)");
    Step();
    // The column is 5 + 40 + 10 + 20 + 5 = 80 high, so A's top is at 75. B's scale of 2 does not
    // count until it is switched on below, where B takes 100 instead of 50.
    EXPECT_THAT(OnScreen("A"), Covers(5, 35, 105, 75));

    Get<RectTransform>("B")->SetSizeDelta({100, 50});
    Step();
    EXPECT_THAT(OnScreen("A"), Covers(5, 65, 105, 105));

    Get<VerticalLayoutGroup>("Column")->SetChildScaleHeight(true);
    Step();
    EXPECT_THAT(OnScreen("B"), Covers(5, 5, 105, 105));

    FindGameObject("B")->SetActive(false);
    Step();
    EXPECT_THAT(OnScreen("Column"), Covers(0, 0, 300, 50));
    Destroy(FindGameObject("A"));
    // The first frame removes A, and the second gives the column a whole frame without it. What
    // remains is the padding, 5 + 5.
    Step(2);
    EXPECT_THAT(OnScreen("Column"), Covers(0, 0, 300, 10));
}

TEST_F(Layout, ARowSharesItsSpareRoomAndAFitterKeepsProportions) {
    Show(R"(
components:
  RectTransform: {anchor: StretchBottom, size: [0, 100]}
  HorizontalLayoutGroup: {spacing: 20, childControlWidth: true, childControlHeight: true, childForceExpandHeight: true}
children:
  - {name: Fixed, components: {LayoutElement: {preferredSize: [260, -1]}}}
  - name: Flexible
    components: {LayoutElement: {flexibleSize: [1, 0]}}
    children: [{name: Photo, components: {AspectRatioFitter: {aspectRatio: 2}}}]
  - {name: Badge, components: {RectTransform: {size: 10}, LayoutElement: {ignoreLayout: true}}}
)");
    // Flexible gets what is left, 1280 - 260 - 20 = 1000. Photo fits a 2:1 box into 1000 by 100,
    // so it is 200 wide and centred at 780. Badge is left out of the row and stays in its middle.
    Step();
    EXPECT_THAT(OnScreen("Fixed"), Covers(0, 0, 260, 100));
    EXPECT_THAT(OnScreen("Flexible"), Covers(280, 0, 1280, 100));
    EXPECT_THAT(OnScreen("Photo"), Covers(680, 0, 880, 100));
    EXPECT_THAT(OnScreen("Badge"), Covers(635, 45, 645, 55));
}

TEST_F(Layout, AFittedTextHasItsSizeByTheEndOfTheFrame) {
    const Ref<Text> text = Show(R"(
components:
  RectTransform:
  Text: {font: Fonts/Default_EnUs, fontSize: 20, maxWidth: 200}
  ContentSizeFitter: {horizontal: true, vertical: true}
)")
                               ->GetComponent<Text>();
    text->SetText("Hi");
    Step();
    EXPECT_THAT(text->GetRectTransform()->Size(), IsNear(Vector2(20, 24), 3));

    text->SetText("The kettle is on, so come down to the shore when you are ready.");
    Step();
    // The text is wrapped at maxWidth, so it grows in lines instead of width, and the fitted
    // height must hold them without overflow.
    EXPECT_THAT(text->GetRectTransform()->Size().x, testing::AllOf(testing::Gt(150), testing::Le(200)));
    EXPECT_GE(text->LineCount(), 3);
    EXPECT_FALSE(text->IsOverflowing());
}

}  // namespace
}  // namespace Engine
