/*
 * Builds one small landscape afresh for each test and checks where things are scattered, how light
 * and shadow are baked, and which faces count as visible. The expected places follow from the roof
 * over the origin and simple ray geometry. The light test lays out a lightmap, bakes it twice with
 * different lighting, and reads single texels through GroundValue.
 */
#include <gmock/gmock.h>

#include "tools/bake/scenery/chunks.h"
#include "tools/bake/scenery/light_baker.h"

namespace Bake::Scenery {
namespace {

/// A meadow by a pond, with a roof two metres wide that hangs half a metre above the origin.
constexpr const char* Meadow = R"(
scenery:
  terrain:
    {radius: 30, sectors: 24, material: Land, farMaterial: Land, waterMaterial: Water, sand: "#FFFFFF",
     grass: ["#00FF00", "#00FF00", "#00FF00"], shore: [[-5, 12], [5, 12], [5, 22], [-5, 22]], profile: [[-3, -2], [0, -0.5], [2, 0]]}
  fixtures: [{box: [2, 0.1, 2], at: [0, 0.5, 0], material: Roof}]
  clearings: [[0, 0, 4]]
  scatter: [{parts: [{box: 0.1, material: Stone}], count: 40, distance: [0, 25], room: 0.2}]
)";

class SceneryTest : public testing::Test {
protected:
    /// The texel of the ground nearest to a place, read the way a shader would: by the land's coordinates.
    int GroundValue(const Picture& picture, vec2 place) const {
        // Finds the land triangle under the place and blends the lightmap coordinates of its
        // corners, nearer corners counting more. The place must lie on land, as value() throws
        // when the ray hits nothing.
        const auto hit = Raycast(landscape.land, {place.x, 0.1f, place.y}, {0, -1, 0});
        vec2 uv(0);
        float weights = 0;
        for (const Corner& corner : hit.value().triangle->corners) {
            // The small addend avoids a division by zero when the place falls exactly on a corner.
            const float weight = 1 / (glm::distance(OnMap(corner.position), place) + 1e-3f);
            uv += corner.lightmapUv * weight;
            weights += weight;
        }
        const glm::ivec2 texel = uv / weights * vec2(picture.width, picture.height);
        // The v coordinate runs upwards and picture rows run downwards, so in a picture 128 high
        // texel 0 is row 127.
        return picture.At(texel.x, picture.height - 1 - texel.y)[0];
    }

    // Members are initialised in the order of their declaration, and each of these needs the ones
    // above it, so the order must stay.
    Description description{"Meadow", [](const std::string&) { return Meadow; }};
    Node scenery = description.Section("scenery");
    Terrain terrain{scenery["terrain"], description};
    Landscape landscape = BuildLandscape(scenery, terrain, description);
};

TEST_F(SceneryTest, ScatteredThingsKeepOutOfClearingsAndWater) {
    int stones = 0;
    for (const Triangle& triangle : landscape.objects) {
        if (triangle.material != "Stone") continue;
        const vec2 place = OnMap(triangle.corners[0].position);
        ASSERT_GT(glm::length(place), 4);
        ASSERT_GT(terrain.ShoreDistance(place), 0);
        ++stones;
    }
    // A box has 12 triangles, and each is counted. All 40 stones must therefore find a place
    // despite the clearing and the pond.
    EXPECT_EQ(stones, 40 * 12);
}

TEST_F(SceneryTest, ShadowsFallAwayFromTheSunOrTheFire) {
    const RayTracer occluders(landscape.objects);
    const LightmapLayout layout = LayOutLightmap(landscape, terrain, 128, "Roof");
    const LightBaker baker(layout, occluders);
    Lighting lighting{vec3(0.5f), vec3(0.5f), vec3(0.5f), glm::normalize(vec3(4, 1, 0)), vec3(0.5f)};

    const BakedLight day = baker.Bake(lighting);
    // The sun stands at a slope of 1 in 4 towards positive x, so the roof at height 0.5 throws its
    // shadow 4 * 0.5 = 2 to the other side.
    EXPECT_EQ(GroundValue(day.shadowMask, {-2, 0}), 0);
    EXPECT_EQ(GroundValue(day.shadowMask, {2, 0}), 255);
    EXPECT_NEAR(GroundValue(day.light, {3, 0}), 64, 1);
    // By day the sun's shadow appears in the mask alone; the light picture is the same on both
    // sides of the roof.
    EXPECT_EQ(GroundValue(day.light, {-2.5f, 0}), GroundValue(day.light, {2.5f, 0}));

    lighting.fire = vec3(0, 1, -2);
    const BakedLight night = baker.Bake(lighting);
    // The line from the fire at height 1 to this place passes height 0.5 at z 0.25, inside the
    // roof. The line to the next place passes beside it.
    EXPECT_EQ(GroundValue(night.shadowMask, {0, 2.5f}), 0);
    EXPECT_EQ(GroundValue(night.shadowMask, {-2.5f, -1}), 255);
    // Now that the mask belongs to the fire, the shadow on the side away from the sun shows in the
    // light picture.
    EXPECT_LT(GroundValue(night.light, {-2, 0}), GroundValue(night.light, {2, 0}) - 20);
}

TEST_F(SceneryTest, OnlyFacesThatNoCameraCanSeeAreLeftOut) {
    const Stage stage{{3, 1, 3}, {4, 2, 4}};
    const auto isSeenRoof = [&](const Triangle& triangle) {
        return triangle.material == "Roof" && stage.Sees(triangle);
    };
    // The cameras stand above the roof on its positive x and z sides, so they see the top and two
    // sides: three faces of two triangles.
    EXPECT_EQ(std::ranges::count_if(landscape.objects, isSeenRoof), 6);
}

}  // namespace
}  // namespace Bake::Scenery
