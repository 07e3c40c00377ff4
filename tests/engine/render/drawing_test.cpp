/*
 * Draws small scenes and compares single pixels with colours worked out beforehand. A test sets up
 * objects through the fixture's Quad or Spawn, and then Pixel captures the window or reads a
 * texture. Coordinates count from the lower left, and in the fixture's window one unit is 32
 * pixels. Expected failures are collected with TakeErrors, which several tests use to check that a
 * fault is reported once and names its file.
 */
#include "tests/engine/render/drawing_test.h"

#include <fstream>

#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr Color32 Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, White{};

// The height follows from the number of pixels, which must be a multiple of the width. The first
// row is the bottom one.
AssetRef<Texture2D> Picture(int width, std::vector<Color32> pixels) {
    const auto texture = MakeAsset<Texture2D>(width, static_cast<int>(pixels.size()) / width);
    texture->SetPixels(pixels);
    return texture;
}

TEST_F(DrawingTest, NearerHidesFartherAndBacksAreCulled) {
    Quad(Unlit("#FF0000"), "position: [0, 0, 3]\nscale: 2");
    // A negative scale turns the order of the corners round, yet this quad must still count as
    // facing the camera.
    Quad(Unlit("#00FF00"), "position: [0.5, 0.5, 2]\nscale: [-1, 1, 1]");
    // Nearest of the three, but seen from behind, so it must not cover the others.
    Quad(Unlit("#0000FF"), "position: [0, 0, 1]\nscale: 2\nrotation: [0, 180, 0]");
    EXPECT_THAT(Pixel(48, 48), Shows(0, 1, 0));
    EXPECT_THAT(Pixel(16, 48), Shows(1, 0, 0));
    EXPECT_THAT(Pixel(48, 16), Shows(1, 0, 0));
}

TEST_F(DrawingTest, TransparentThingsGoBySortingOrderThenDistance) {
    // An alpha of 80 is about a half, so red drawn last over blue gives half of each. With the
    // higher sorting order blue is drawn last instead and, having full alpha, covers the red
    // although it is farther away.
    const auto nearer = Quad(Unlit("#FF000080", "UnlitTransparent"), "position: [0, 0, 1]");
    const auto farther = Quad(Unlit("#0000FF", "UnlitTransparent"));
    EXPECT_THAT(Pixel(), Shows(0.5f, 0, 0.5f));
    farther->SetSortingOrder(1);
    EXPECT_THAT(Pixel(), Shows(0, 0, 1));
}

TEST_F(DrawingTest, WhatCannotBeSeenIsNotDrawn) {
    // Each quad has its own reason to be left out: no alpha, a place outside the view, shadows
    // only, and a layer the camera skips. A single draw means that one of these checks failed.
    Quad(Unlit("#FFFFFF00", "UnlitTransparent"));
    Quad(Unlit("#FFFFFF"), "position: [5, 0, 2]");
    Quad(Unlit("#FFFFFF"))->SetShadowCastingMode(ShadowCastingMode::ShadowsOnly);
    Quad(Unlit("#FFFFFF"))->GetGameObject()->SetLayer(3);
    camera->SetCullingMask(LayerMask().Without(3));
    Step();
    EXPECT_EQ(Graphics::LastFrame().draws, 0);
}

TEST_F(DrawingTest, CamerasShareTheScreenAtTheirOwnResolution) {
    camera->SetRect({0, 0, 0.5f, 1});
    camera->SetBackgroundColor({1, 0, 0});
    camera->SetResolutionScale(0.5f);
    Spawn("components: {Camera: {rect: [0.5, 0, 0.5, 1], resolutionScale: 0.5, backgroundColor: '#00FF00'}}");
    // Columns 31 and 32 lie on either side of the border between the cameras, so a gap or an
    // overlap of one pixel would show.
    EXPECT_THAT(Pixel(31, 5), Shows(1, 0, 0));
    EXPECT_THAT(Pixel(32, 60), Shows(0, 1, 0));
    // Half of one pixel at half resolution is less than a pixel, and the frame must still get
    // through.
    host.screenSize = {1, 1};
    Step();
}

TEST_F(DrawingTest, ProjectionAgreesWithThePicture) {
    Destroy(camera->GetGameObject());
    Step();
    camera = Spawn("position: [1, 2, 3]\nrotation: [20, 70, 0]\ncomponents: {Camera: {}}")->GetComponent<Camera>();
    const Vector3 point = camera->ScreenPointToRay({50, 12}).GetPoint(4);
    EXPECT_THAT(Vector2(camera->WorldToScreenPoint(point)), IsNear(Vector2(50, 12), 0.01f));
    // The quad is turned like the camera and put where the ray through pixel (50, 12) passes. It
    // is small enough that a picture shifted by six pixels would fail.
    Quad(Unlit("#FFFFFF"), "scale: 0.3\nrotation: [20, 70, 0]")->GetTransform()->SetPosition(point);
    EXPECT_THAT(Pixel(50, 12), Shows(1, 1, 1));
    EXPECT_THAT(Pixel(44, 12), Shows(0, 0, 0));
}

TEST_F(DrawingTest, TargetTextureIsFilledOnDemandWhileFramesAreSkipped) {
    const auto target = MakeAsset<RenderTexture>(16, 16, 4);
    camera->SetTargetTexture(target);
    Graphics::SetDrawsFrames(false);
    const auto quad = Quad(Unlit("#FF0000"));
    Step();
    EXPECT_EQ(Graphics::LastFrame().draws, 0);
    // The step drew nothing, so it is the reading that fills the texture.
    EXPECT_THAT(Pixel(*target, 8, 8), Shows(1, 0, 0));
    quad->GetMaterial()->SetColor("_Color", {0, 1, 0});
    Step();
    // The picture filled above must not be kept past the step, or the old red would show.
    EXPECT_THAT(Pixel(*target, 8, 8), Shows(0, 1, 0));
}

TEST_F(DrawingTest, ImageStepPassesThePictureThroughAMaterial) {
    // A gamma of 2 takes the square root: hex 40 is about 0.25 and comes out as 0.5. The plain
    // colour would fail, so the test sees whether the step ran.
    struct Brighten : Component, IImageStep {
        AssetRef<Material> material = Assets::Load<Material>("Materials/Gamma");
        void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
            material->SetFloat("_Gamma", 2);
            Graphics::Blit(source, destination, material.Get());
        }
    };
    camera->GetGameObject()->AddComponent<Brighten>();
    Quad(Unlit("#400000"), "position: [0, 0.5, 2]");
    EXPECT_THAT(Pixel(32, 48), Shows(0.5f, 0, 0));

    const auto target = MakeAsset<RenderTexture>(16, 16, 4);
    camera->SetTargetTexture(target);
    // With the camera disabled, only the call to Render can fill the target.
    camera->SetEnabled(false);
    camera->Render();
    // The quad covers the upper half alone, so the two pixels also show that the picture is not
    // turned upside down on its way.
    EXPECT_THAT(Pixel(*target, 8, 12), Shows(0.5f, 0, 0));
    EXPECT_THAT(Pixel(*target, 8, 4), Shows(0, 0, 0));
}

/// Megabytes of this process in memory now.
double ResidentMegabytes() {
    // The value is in kilobytes. Where the file or the entry is absent the result is 0, and a
    // difference of two readings is then 0 as well.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == "VmRSS:" && status >> word) return std::stod(word) / 1024;
    return 0;
}

// A photo's surface with four samples and depth is drawn a band at a time: whole, it would take 66 MB at once.
TEST_F(DrawingTest, LargePhotoIsDrawnInBandsThatMeetWithoutSeams) {
    struct Copy : Component, IImageStep {
        void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
            Graphics::Blit(source, destination);
        }
    };
    camera->GetGameObject()->AddComponent<Copy>();
    // A diamond, whose slanted edges cross every band.
    Quad(Unlit("#FF0000"), "position: [0, 0, 2]\nscale: 1.2\nrotation: [0, 0, 45]");
    // The first picture compiles what drawing needs, with memory of its own.
    camera->SetTargetTexture(MakeAsset<RenderTexture>(192, 108, 4));
    camera->SetEnabled(false);
    camera->Render();
    const auto target = MakeAsset<RenderTexture>(1920, 1080, 4);
    camera->SetTargetTexture(target);
    // Read after the small picture has been drawn, so that only the growth caused by the large one
    // is counted.
    const double before = ResidentMegabytes();
    camera->Render();
    // 1920 by 1080 pixels with four samples of eight bytes make the 66 MB of whole surfaces, well
    // above this limit.
    EXPECT_LT(ResidentMegabytes() - before, 45) << "a photo, its surfaces and its picture";

    Texture2D photo(target->Width(), target->Height());
    photo.ReadPixels(*target);
    const Bitmap& pixels = photo.Pixels();
    // Counts the red pixels in each row; the background stays below the threshold.
    std::vector<int> widths(pixels.height);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x) widths[y] += pixels.bytes[(y * pixels.width + x) * 4] > 128;
    // The diagonal of a square of 1.2 is about 1.7 units. With 540 pixels to a unit, the middle
    // row is about 916 pixels wide.
    EXPECT_NEAR(widths[pixels.height / 2], 2 * 1.2f / std::sqrt(2.0f) * pixels.height / 2, 4);
    // Edges at 45 degrees change the width by about two pixels a row. A row lost or doubled in one
    // half therefore breaks the symmetry by about two, and a band out of place makes a jump
    // between neighbours.
    for (int y = 0; y + 1 < pixels.height; ++y) {
        ASSERT_NEAR(widths[y], widths[pixels.height - 1 - y], 1) << "row " << y;
        ASSERT_NEAR(widths[y + 1], widths[y], 4) << "row " << y;
    }
}

TEST_F(DrawingTest, PhotoCanBeReadAfterItHasBeenShown) {
    RenderTexture target(2, 2, 4), screen(8, 8);
    Graphics::Blit(*Picture(2, {Red, Green, Blue, White}), &target);
    Texture2D photo(2, 2);
    photo.ReadPixels(target);
    // Showing the photo hands its pixels to the graphics side; the last check reads them from the
    // photo again.
    Graphics::Blit(photo, &screen);
    EXPECT_THAT(Pixel(screen, 7, 0), Shows(0, 1, 0));
    EXPECT_THAT(Rgb(photo, 0, 1), Shows(0, 0, 1));
}

TEST_F(DrawingTest, PhotoOfASmallerSourceIsBlackBeyondIt) {
    RenderTexture target(2, 2, 4);
    Graphics::Blit(*Picture(2, {Red, Green, Blue, White}), &target);
    Texture2D photo(3, 2);
    photo.ReadPixels(target);
    EXPECT_THAT(Rgb(photo, 1, 1), Shows(1, 1, 1));
    // The source has only columns 0 and 1, so column 2 has nothing to copy and must be filled with
    // black.
    EXPECT_THAT(Rgb(photo, 2, 1), Shows(0, 0, 0));
}

TEST_F(DrawingTest, MipmapsAverageAPictureShownSmall) {
    // Trilinear from the first upload has room for its mipmaps at once; a later change makes them afterwards.
    for (const bool isTrilinearAtUpload : {true, false}) {
        SCOPED_TRACE(isTrilinearAtUpload);
        // Without mipmaps the dot would show only the white middle.
        const auto picture = Picture(4, {Red, Red, Red, Red, Red, White, White, Red,  //
                                         Red, White, White, Red, Red, Red, Red, Red});
        RenderTexture dot(1, 1), screen(8, 8);
        if (isTrilinearAtUpload) picture->SetFilterMode(FilterMode::Trilinear);
        Graphics::Blit(*picture, &screen);
        picture->SetFilterMode(FilterMode::Trilinear);
        Graphics::Blit(*picture, &dot);
        // Four of the sixteen pixels are white, so green and blue average to 4 / 16 = 0.25.
        EXPECT_THAT(Pixel(dot, 0, 0), Shows(1, 0.25f, 0.25f));
    }
}

TEST_F(DrawingTest, SpritesKeepTheirWayUpThroughPngAndAtlas) {
    // The bottom row is red and green, the top row blue and white. Any step that turned the
    // picture over would swap them.
    Assets::AddFile("Sheet.png", Picture(2, {Red, Green, Blue, White})->EncodeToPNG());
    Assets::AddFile("Atlas.yaml", "type: SpriteAtlas\ntexture: Sheet\nsprites: [{name: TopLeft, rect: [0, 1, 1, 1]}]");
    const auto renderer = Spawn("position: [0, 0, 2]\nscale: 100\ncomponents: {SpriteRenderer: {sprite: Sheet}}")
                              ->GetComponent<SpriteRenderer>();
    EXPECT_THAT(Pixel(4, 4), Shows(1, 0, 0));
    EXPECT_THAT(Pixel(60, 4), Shows(0, 1, 0));
    // The rect starts at y = 1 counted from the bottom, which picks the blue pixel of the top row.
    renderer->SetSprite(Assets::Load<Sprite>("Atlas#TopLeft"));
    renderer->GetSprite()->GetTexture()->SetFilterMode(FilterMode::Point);
    EXPECT_THAT(Pixel(), Shows(0, 0, 1));
}

TEST_F(DrawingTest, OverlayLiesOverTheCamerasWithinItsScissor) {
    // The overlay is placed in pixels: centred at (32, 32) with a size of 64 it covers the window.
    // The scissor is in shares of the screen and cuts it to the left half, which ends at column
    // 32.
    struct Source final : DrawSource {
        Mesh mesh{PrimitiveShape::Quad};
        AssetRef<Material> material = Assets::Load<Material>("Materials/Sprite");
        void CollectOverlay(DrawList& list) override {
            list.push_back({&mesh,
                            mesh.PartRange(0),
                            material.Get(),
                            nullptr,
                            TRS({32, 32, 50}, IdentityRotation, Vector3(64)),
                            {0, 1, 0},
                            0,
                            {},
                            Rect{0, 0, 0.5f, 1}});
        }
    } source;
    Quad(Unlit("#FF0000"));
    Graphics::AddSource(&source);
    EXPECT_THAT(Pixel(30, 32), Shows(0, 1, 0));
    EXPECT_THAT(Pixel(34, 32), Shows(1, 0, 0));
    // Graphics was given the address of a local object, so it must be taken out before the object
    // goes.
    Graphics::RemoveSource(&source);
}

TEST_F(DrawingTest, AmbientLightSunPointLightAndFogAddUp) {
    Quad("shader: Shaders/Lit", "position: [0, 0, 2]\nscale: 0.1");
    // The quad faces sideways, so only the middle one of the three colours reaches it. The white
    // ones would show at once if the wrong one were used.
    RenderSettings::SetAmbient({AmbientMode::Trilight, Color::White, {0.2f, 0, 0}, Color::White});
    Spawn("components: {Light: {color: '#008000'}}");
    Spawn("position: [0, 0, 1]\ncomponents: {Light: {type: Point, color: '#0000FF', intensity: 0.5, range: 100}}");
    EXPECT_THAT(Pixel(), Shows(0.2f, 0.5f, 0.3f)) << "the point light yields to the sun";
    // The fog runs from 0 to 2 and the quad stands at 2, so the fog hides it completely.
    RenderSettings::SetFog({true, {1, 1, 0}, 0, 2});
    EXPECT_THAT(Pixel(), Shows(1, 1, 0));
}

TEST_F(DrawingTest, ShadowMaskHidesOnlyTheMixedLight) {
    Quad("shader: Shaders/Lightmapped")->SetLightmapIndex(0);
    Spawn("components: {Light: {color: '#00FF00', mode: Mixed}}");
    // The baked red must stay the same under both masks. Only the green of the Mixed light may go
    // out when the mask turns black.
    RenderSettings::SetLightmaps({{Picture(1, {{64, 0, 0}}), Picture(1, {White})}});
    EXPECT_THAT(Pixel(), Shows(0.5f, 1, 0));
    RenderSettings::SetLightmaps({{Picture(1, {{64, 0, 0}}), Picture(1, {{0, 0, 0}})}});
    EXPECT_THAT(Pixel(), Shows(0.5f, 0, 0));
}

TEST_F(DrawingTest, ShadowsFollowTheQualityLevelAndDistance) {
    Quad("shader: Shaders/Lightmapped, keywords: [FINE]", "position: [0, 0, 3]\nscale: 2")
        ->SetShadowCastingMode(ShadowCastingMode::Off);
    // Not drawn itself, it covers columns 40 to 56, so its shadow falls on column 48 and leaves
    // column 16 lit.
    Quad(Unlit("#0000FF"), "position: [0.5, 0, 2]\nscale: 0.5")->SetShadowCastingMode(ShadowCastingMode::ShadowsOnly);
    Spawn("components: {Light: {color: '#FF0000', shadows: true}}");
    RenderSettings::SetLightmaps({{MakeAsset<Texture2D>(1, 1)}});
    for (const auto& renderer : FindObjectsOfType<MeshRenderer>()) renderer->SetLightmapIndex(0);
    EXPECT_THAT(Pixel(48, 32), Shows(0, 0, 0));
    EXPECT_THAT(Pixel(16, 32), Shows(1, 0, 0));

    // Both quads are farther away than 1, so the shadow disappears.
    QualitySettings::Current().shadowDistance = 1;
    EXPECT_THAT(Pixel(48, 32), Shows(1, 0, 0));
    ASSERT_EQ(QualitySettings::Names().front(), "Android-Low");
    QualitySettings::SetQualityLevel(0);
    EXPECT_THAT(Pixel(48, 32), Shows(1, 0, 0));
}

TEST_F(DrawingTest, OutlineSwellsRoundAFacetedMesh) {
    const auto cube = Quad("shader: Shaders/Lit, properties: {_RimColor: '#FF0000'}");
    cube->SetSharedMesh(Assets::Load<Mesh>("Builtin/Cube"));
    // The cube ends at pixel 48, so (50, 50) lies just off its corner. Faces pushed out along
    // their own normals alone would leave a gap exactly there.
    EXPECT_THAT(Pixel(50, 50), Shows(0, 0, 0));
    cube->GetMaterial()->SetFloat("_OutlineWidth", 0.3f);
    EXPECT_THAT(Pixel(50, 50), Shows(1, 0, 0));
    EXPECT_THAT(Pixel(), Shows(0.8f, 0.8f, 0.8f));
}

TEST_F(DrawingTest, OwnMaterialIsCopiedOnceAndAnimated) {
    const auto quad = Quad(Unlit("#FFFFFF"));
    const auto shared = Assets::Load<Material>("Materials/Unlit");
    quad->SetMaterial(shared);
    // Element 1 is the green part of the colour; at 0 it turns white into magenta.
    quad->FindAnimatedValue("material._Color")[1] = 0;
    quad->OnFieldsChanged();
    EXPECT_THAT(Pixel(), Shows(1, 0, 1));
    // Asking for the material again must give the copy already made, and the shared one must keep
    // its white.
    EXPECT_EQ(quad->GetMaterial()->Name(), "Unlit (Instance)");
    EXPECT_EQ(shared->GetColor(), Color::White);
}

TEST_F(DrawingTest, BurstPlaysWithItsChildrenAndDiesOut) {
    const auto burst = Spawn(R"(
position: [0, 0, 2]
components: {ParticleSystem: {playOnAwake: false, loop: false, emissionRateOverTime: 0, burstCount: 9, speed: 0, size: 1}}
children: [{name: Sparks, components: {ParticleSystem: {playOnAwake: false, loop: false, emissionRateOverTime: 25}}}]
)");
    const auto systems = burst->GetComponentsInChildren<ParticleSystem>();
    Step();
    EXPECT_FALSE(systems[0]->IsPlaying());
    systems[0]->Play();
    StepSeconds(0.5f);
    EXPECT_EQ(systems[0]->ParticleCount(), 9);
    // Playing the parent also starts the child: 25 a second for half a second is 12.5 particles,
    // reduced by the share that the quality level allows.
    EXPECT_NEAR(systems[1]->ParticleCount(), 12.5 * QualitySettings::Current().particleShare, 1);
    EXPECT_THAT(Pixel(), Shows(1, 1, 1));
    StepSeconds(1.6f);
    EXPECT_FALSE(systems[0]->IsPlaying() || systems[1]->IsPlaying());
}

TEST_F(DrawingTest, WarmingUpWaitsForTheNextDrawnFrameAndShowsNothing) {
    const auto target = MakeAsset<RenderTexture>(4, 4);
    // The red is there to be kept: the rehearsals aimed at this target must leave it unchanged.
    Graphics::Blit(*Picture(1, {Red}), target.Get(), nullptr);
    const auto material = MakeAsset<Material>(Assets::Load<Shader>("Shaders/Unlit"));
    const auto picture = Picture(1, {Green});
    Step();
    Graphics::WarmUpSoon(material, picture);
    Graphics::WarmUpBlit(nullptr, target);
    Graphics::WarmUpBlit(material, target);
    // A skipped frame keeps them for the next drawn one.
    Graphics::SetDrawsFrames(false);
    Step();
    Graphics::SetDrawsFrames(true);
    EXPECT_THAT(Pixel(), Shows(0, 0, 0));
    // One for each of the three calls above, with or without a material.
    EXPECT_EQ(Graphics::LastFrame().rehearsals, 3);
    EXPECT_THAT(Pixel(*target, 2, 2), Shows(1, 0, 0));

    Assets::AddFile("Shaders/Bad.glsl",
                    "#pragma name A\n#ifdef VERTEX\nvoid main() { x; }\n#else\nvoid main() {}\n#endif");
    const auto broken = MakeAsset<Material>(Assets::Load<Shader>("Shaders/Bad"));
    Graphics::WarmUpSoon(broken, picture);
    // Loading and queueing raise no error yet, since the shader is compiled only in the next drawn
    // frame.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bad.glsl")));
}

TEST_F(DrawingTest, EveryMaterialOfTheGameCompiles) {
    // WarmUp takes no list, so the materials are loaded first for it to find.
    for (const std::string& path : Assets::AllPaths())
        if (path.starts_with("Materials/")) Assets::Load<Material>(path);
    Graphics::WarmUp();
}

TEST_F(DrawingTest, BrokenFilesFailWithOneLineNamingThem) {
    const std::string png = Picture(2, {Red, Green})->EncodeToPNG();
    // Each file breaks at another point: a picture cut in half, a picture named as a model, a
    // shader that stops inside main, a size that is too large and a property the shader does not
    // have.
    const std::pair<std::string, std::string> files[]{
        {"Cut.png", png.substr(0, png.size() / 2)},
        {"Wrong.glb", png},
        {"Short.glsl", "#pragma name A\n#ifdef VERTEX\nvoid main() {"},
        {"Huge.yaml", "type: RenderTexture\nwidth: 99999"},
        {"Misspelt.yaml", "type: Material\nshader: Shaders/Unlit\nproperties: {_Colour: 1}"},
    };
    for (const auto& [name, bytes] : files) {
        Assets::AddFile(name, bytes);
        // Assets are asked for without their ending, so the name is cut at the dot.
        EXPECT_FALSE(Assets::Load<Asset>(name.substr(0, name.find('.'))));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name)));
    }

    Assets::AddFile("Shaders/Bad.glsl",
                    "#pragma name A\n#ifdef VERTEX\nvoid main() { x; }\n#else\nvoid main() {}\n#endif");
    Quad("shader: Shaders/Bad");
    // Two frames draw the broken shader, but the error may be reported only once.
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bad.glsl")));
}

}  // namespace
