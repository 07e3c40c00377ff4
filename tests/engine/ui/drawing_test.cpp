/*
 * Checks what reaches the screen by reading back pixels and counting draws: batching, image fills
 * and slices, masks, world text, and canvases mixed with scenery. The fixture turns graphics on
 * and adds a camera that clears to black, so an undrawn spot reads as black. A test builds objects
 * from YAML, calls Capture to advance a frame and take a new picture, then samples it around the
 * middle of the screen. The draw counts belong to the last frame, so they too are valid only after
 * a frame.
 */
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/interface_test.h"

namespace Engine {
namespace {

constexpr Vector3 Black{0}, White{1}, Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

class Drawing : public InterfaceTest {
protected:
    Drawing() { host.EnableGraphics(); }

    void Prepare() override {
        InterfaceTest::Prepare();
        camera =
            Spawn("components: {Camera: {clearFlags: SolidColor, backgroundColor: '#000000'}}")->GetComponent<Camera>();
    }

    void Capture() {
        Step();
        picture = Graphics::CaptureScreen();
    }

    /// From the middle of the screen.
    Vector3 At(int x, int y) const { return ToVector(picture->GetPixel(640 + x, 360 + y)); }
    static auto Is(Vector3 color) { return IsNear(color, 0.03f); }

    // Looks at the 200 by 200 pixels around the middle, so a result of 40000 means that the colour
    // fills the window.
    int Count(Vector3 color) const {
        int count = 0;
        for (int y = -100; y < 100; ++y) {
            for (int x = -100; x < 100; ++x) count += glm::distance(At(x, y), color) < 0.1f;
        }
        return count;
    }

    Ref<Camera> camera;
    AssetRef<Texture2D> picture;
};

TEST_F(Drawing, BatchingKeepsTheOrderAndClearGraphicsAreNotDrawn) {
    Show(R"(
name: Group
components: {CanvasGroup: }
children:
  - {components: {RectTransform: {size: 200}, Image: {color: "#FF0000"}}}
  - {components: {RectTransform: {size: 200}, Text: {text: H, font: Fonts/Default_EnUs, fontSize: 150}}}
  - {components: {RectTransform: {position: [400, 0]}, Image: }}
  - {components: {RectTransform: {position: [400, 0]}, Text: {text: H, font: Fonts/Default_EnUs}}}
  - {name: Cover, components: {RectTransform: {size: 150}, Image: {color: "#00FF00"}}}
)");
    Capture();
    EXPECT_THAT(At(90, 0), Is(Red));
    EXPECT_EQ(Count(White), 0);
    // Five elements take three draws. Cover has one of its own because it must lie over the text,
    // so it cannot join the images drawn before that text. Without it the other four take two.
    EXPECT_EQ(Graphics::LastFrame().draws, 3);

    // The big H lies wholly under Cover, so its white pixels appear once Cover is clear.
    Get<Image>("Cover")->SetColor(Color::Clear);
    Capture();
    EXPECT_GT(Count(White), 2000);
    EXPECT_EQ(Graphics::LastFrame().draws, 2);

    Get<CanvasGroup>("Group")->SetAlpha(0.5f);
    Capture();
    EXPECT_THAT(At(90, 0), Is(Red * 0.5f));
    Get<CanvasGroup>("Group")->SetAlpha(0);
    Capture();
    EXPECT_EQ(Graphics::LastFrame().draws, 0);
}

TEST_F(Drawing, AnAuthoredSpriteIsMadeReadyOnceInTheNextFrameThoughUnseen) {
    Assets::AddFile("Dot.png", EncodePng({2, 2, 4, std::vector<std::uint8_t>(16, 255)}, true));
    Show("{name: Hidden, active: false, components: {RectTransform: {size: 50}, Image: {sprite: Dot}}}");
    Step();
    // For each way of drawing a texture on a canvas in a view: among the scene, and in front of it.
    EXPECT_EQ(Graphics::LastFrame().rehearsals, 2);
    EXPECT_EQ(Graphics::LastFrame().draws, 0);

    // As an animation does each frame.
    Get<Image>("Hidden")->OnFieldsChanged();
    Step();
    EXPECT_EQ(Graphics::LastFrame().rehearsals, 0);
}

TEST_F(Drawing, ARadialFillRunsClockwiseFromTheTop) {
    const auto image = Show("components: {RectTransform: {size: 200}, Image: {type: Filled}}")->GetComponent<Image>();
    for (const float amount : {0.0f, 0.125f, 0.5f, 0.625f, 1.0f}) {
        image->SetFillAmount(amount);
        Capture();
        // Samples the middle of each eighth of the circle, so no point falls on the edge of a
        // fill. With 0.625, the points up to 9/16 are white and 11/16 is black.
        for (float turns = 1 / 16.0f; turns < 1; turns += 1 / 8.0f) {
            // Sine for x and cosine for y put turn 0 at the top and a quarter turn on the right,
            // which makes the direction clockwise.
            const Vector2 point = 60.0f * Vector2(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
            EXPECT_THAT(At(point.x, point.y), Is(turns < amount ? White : Black)) << amount << " at " << turns;
        }
    }
}

TEST_F(Drawing, SlicedBordersKeepTheirWidthAndAMaskCutsItsChildren) {
    Bitmap frame{30, 30, 4, {}};
    for (int i = 0; i < 30 * 30; ++i) {
        // The left ten columns are red and the rest blue. On a panel 400 wide, a kept border is
        // red from -200 to -190, while plain stretching would carry red to about -67. Blue at -160
        // tells the two apart.
        const std::uint8_t red = i % 30 < 10 ? 255 : 0;
        frame.bytes.insert(frame.bytes.end(), {red, 0, static_cast<std::uint8_t>(255 - red), 255});
    }
    Assets::AddFile("Sheet.png", EncodePng(frame, true));
    Assets::AddFile("Frame.yaml", "{type: Sprite, texture: Sheet, border: [10, 10, 10, 10]}");
    Show(R"(
components: {RectTransform: {size: [600, 50]}, RectMask: }
children: [{name: Panel, components: {RectTransform: {size: [400, 200]}, Image: {sprite: Frame}}}]
)");
    Capture();
    EXPECT_THAT(At(-195, 0), Is(Red));
    EXPECT_THAT(At(-160, 20), Is(Blue));
    // The panel reaches 100 up, but the mask is 50 high and cuts it off at 25.
    EXPECT_THAT(At(-160, 30), Is(Black));

    // Taking the sprite away differs from never having set one: an image without a sprite draws
    // its plain colour in the other tests.
    Get<Image>("Panel")->SetSprite(nullptr);
    Capture();
    EXPECT_THAT(At(0, 0), Is(Black)) << "a picture that failed to load must not show as a white box";
}

TEST_F(Drawing, WorldTextHidesBehindSceneryUnlessItsMaterialIsInFront) {
    Spawn(
        "{position: [0, 0, 2], components: {MeshRenderer: {mesh: Builtin/Quad, material: "
        "{shader: Shaders/Unlit, properties: {_Color: '#0000FF'}}}}}");
    const auto text = Spawn(
                          "{position: [0, 0, 4], components: {WorldText: {text: H, font: Fonts/Default_EnUs, "
                          "fontSize: 0.8, color: '#00FF00'}}}")
                          ->GetComponent<WorldText>();
    Capture();
    EXPECT_EQ(Count(Blue), 200 * 200);

    text->SetFontMaterial(Assets::Load<Material>("Fonts/Default_EnUs_Front"));
    Capture();
    const int face = Count(Green);
    EXPECT_GT(face, 2000);

    // Four times nearer and four times smaller, so the letter covers the same area on screen and
    // its face can be compared with the earlier count. It now also stands before the quad at 2.
    text->GetTransform()->SetLocalPosition({0, 0, 1});
    text->SetFontSize(0.2f);
    text->SetFontMaterial(Assets::Load<Material>("Fonts/Default_EnUs_WhiteOutlineWhite"));
    Capture();
    EXPECT_NEAR(Count(Green), face, face / 20);
    EXPECT_GT(Count(White), face);
}

TEST_F(Drawing, ACameraCanvasLiesUnderAFadeAndOutlastsItsCamera) {
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    Show("components: {Image: {color: '#FF0000'}}");
    Spawn(
        "{position: [0, 0, 2], scale: 0.5, components: {MeshRenderer: {mesh: Builtin/Quad, sortingOrder: 100, "
        "material: {shader: Shaders/UnlitTransparent, properties: {_Color: '#0000FF'}}}}}");
    Capture();
    EXPECT_THAT(At(0, 0), Is(Blue));
    EXPECT_THAT(At(-639, 358), Is(Red));

    // The quad disappears with its camera, while the canvas is still drawn and fills the screen to
    // its corners.
    camera->SetEnabled(false);
    Capture();
    EXPECT_THAT(At(0, 0), Is(Red));
    EXPECT_THAT(At(638, -359), Is(Red));
}

TEST_F(Drawing, APanelThatHidesTheWholeViewLeavesWhatIsBehindItUndrawn) {
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 4; ++i) pixels.insert(pixels.end(), {255, 0, 0, 255});
    Assets::AddFile("Solid.png", EncodePng({2, 2, 4, pixels}, true));
    // Clears the alpha of the first pixel alone, which is enough to let the scenery show through.
    pixels[3] = 0;
    Assets::AddFile("Holed.png", EncodePng({2, 2, 4, pixels}, true));
    Spawn(
        "{position: [0, 0, 3], scale: 10, components: {MeshRenderer: {mesh: Builtin/Quad, material: "
        "{shader: Shaders/Unlit, properties: {_Color: '#0000FF'}}}}}");

    struct Case {
        // Spliced into the template below, so the text closes the braces of RectTransform itself
        // and leaves those of Image open.
        std::string_view panel;
        bool isInFront = true;
        bool hides = true;
    };
    const Case cases[]{
        {.panel = "size: 400}, Image: {color: '#FF0000'"},
        {.panel = "size: 400}, Image: {sprite: Solid"},
        {.panel = "size: 400}, Image: {color: '#FF0000F0'", .hides = false},
        {.panel = "size: 400}, Image: {sprite: Holed", .hides = false},
        {.panel = "size: 50}, Image: {color: '#FF0000'", .hides = false},
        {.panel = "size: 400, position: [0, 160]}, Image: {color: '#FF0000'", .hides = false},
        // The scenery in front of it would show.
        {.panel = "size: 400}, Image: {color: '#FF0000'", .isInFront = false, .hides = false},
    };
    for (const Case& each : cases) {
        const auto view = Spawn(fmt::format(
            "{{position: [0, 0, 1], scale: 0.01, components: {{RectTransform: , Canvas: {{renderMode: WorldSpace, "
            "drawInFront: {}}}}}, children: [{{components: {{RectTransform: {{{}}}}}}}]}}",
            each.isInFront, each.panel));
        Capture();
        // One draw means that the panel alone was drawn; two mean that the scenery behind it was
        // drawn as well.
        EXPECT_EQ(Graphics::LastFrame().draws, each.hides ? 1 : 2) << each.panel;
        if (each.hides) EXPECT_EQ(Count(Red), 200 * 200) << each.panel;
        // Takes effect in the next Capture, before its picture is drawn, so the old panel does not
        // add to the next count.
        Destroy(view);
    }
}

}  // namespace
}  // namespace Engine
