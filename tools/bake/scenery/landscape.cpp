/*
 * Builds the landscape from the terrain's land and water, then adds peaks, fixtures and scattered
 * copies. One `Planter` serves all rules and keeps the circles already taken, first the clearings
 * and then the things that claim room. The order of the rules therefore matters: earlier ones get
 * the places and later ones fit in between. Fixtures claim no circle, so a clearing has to keep
 * their place free.
 */
#include "tools/bake/scenery/landscape.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/random.h"
#include "tools/bake/models/part_builder.h"
#include "tools/bake/scenery/ray_tracer.h"

namespace Bake::Scenery {
namespace {

// Bounds the search where places are scarce: a rule for 10 copies gets 600 tries and then settles
// for fewer.
constexpr int TriesPerCopy = 60;

bool IsWithin(float value, vec2 range) {
    return value >= range.x && value <= range.y;
}

class Planter {
public:
    Planter(const Node& scenery, const Terrain& terrain, const Description& description)
        : terrain(terrain), description(description), ground(terrain.Land()), builder(description, skeleton) {
        // The first two numbers are the place on the map and the third is the radius.
        for (const Node& clearing : Optional(scenery, "clearings").Items()) taken.push_back(clearing.AsVector3());
    }

    /// A part whose height is counted from the ground below its origin.
    Surface Fixture(const Node& part) {
        Surface surface = builder.Build(part);
        const vec2 place = OnMap(ValueOr(part, "at", vec3(0)));
        Transform(surface, glm::translate(glm::mat4(1), vec3(0, GroundAt(place), 0)));
        return surface;
    }

    // Builds each variant once, then draws places at random and sets down a copy wherever the rule
    // and the taken circles allow it.
    Surface Scatter(const Node& rule) {
        rule.AllowKeys({"parts", "count", "seed", "distance", "yaw", "shore", "bare", "clumps", "scale", "tints",
                        "room", "cover"});
        std::vector<Surface> variants;
        for (const Node& part : rule["parts"].Items()) variants.push_back(builder.Build(part));
        if (variants.empty()) rule["parts"].Fail("there is nothing to scatter");

        const auto seed = static_cast<uint32_t>(CountOr(rule, "seed", 0, 0));
        // Starting afresh for each rule keeps its draws independent of how many numbers the rules
        // before it used up.
        random = Engine::RandomGenerator(seed);
        const vec2 distance = rule["distance"].AsVector2();
        const float room = ValueOr(rule, "room", 0.0f);
        Surface surface;
        for (int left = rule["count"].AsInt(), tries = left * TriesPerCopy; left > 0 && tries > 0; --tries) {
            const float yaw = glm::radians(Pick(ValueOr(rule, "yaw", vec2(0, 360))));
            // Distances are drawn evenly, not by area, so things stand denser towards the middle:
            // from 0 to 10, half the draws fall within 5, on a quarter of the area.
            const vec2 place = vec2(std::sin(yaw), std::cos(yaw)) * Pick(distance);
            if (!Suits(rule, place, seed) || !HasRoom(place, room)) continue;
            // Entered at once, so that copies from the same rule keep clear of each other too.
            if (room > 0) taken.emplace_back(place, room);
            Append(surface, Copy(variants[random.Range(0, static_cast<int>(variants.size()))], rule, place));
            --left;
        }
        return surface;
    }

private:
    float Pick(vec2 range) { return random.Range(range.x, range.y); }

    /// Of the triangles rather than of the smooth terrain, from which they stray in the distance.
    float GroundAt(vec2 place) const {
        const float above = terrain.Radius();
        // The ray falls from high above. Its small offsets move it off round coordinates, where it
        // could run along an edge between two triangles.
        const auto hit = ground.Nearest({place.x + 1e-3f, above, place.y + 2e-3f}, {0, -1, 0}, 2 * above);
        // A ray from 100 that hits after 97 gives a height of 3. Where it misses, the smooth
        // terrain answers, and nothing stands lower than the water.
        return std::max(hit ? above - hit->distance : terrain.Height(place), terrain.WaterLevel());
    }

    bool Suits(const Node& rule, vec2 place, uint32_t seed) const {
        if (const Node* clumps = rule.Find("clumps"))
            if (SmoothNoise(place / clumps->AsVector2().x, seed) < clumps->AsVector2().y) return false;
        return IsWithin(terrain.ShoreDistance(place), ValueOr(rule, "shore", vec2(0, 1e9f))) &&
               IsWithin(terrain.Bareness(place), ValueOr(rule, "bare", vec2(0, 0.4f)));
    }

    /// Things that need no room grow anywhere but in the very middle of what is there.
    bool HasRoom(vec2 place, float room) const {
        return std::ranges::none_of(taken, [&](vec3 other) {
            // A circle of radius 5 keeps things with a room of 1 at a distance of 6, and things
            // without room at 3.
            return glm::distance(place, vec2(other)) < (room > 0 ? room + other.z : other.z * 0.6f);
        });
    }

    Surface Copy(Surface copy, const Node& rule, vec2 place) {
        // These draws run in the order they are written, here and inside the braces below. Adding
        // or moving one changes the copies that follow from the same seed.
        const float scale = Pick(ValueOr(rule, "scale", vec2(1))), stretch = Pick({0.9f, 1.15f});
        const glm::quat turn = Rotation({Pick({-3, 3}), Pick({0, 360}), 0});
        // Applied from right to left: the copy is scaled about its own origin, then turned, then
        // moved to its place. The stretch changes only its height.
        Transform(copy, glm::translate(glm::mat4(1), vec3(place.x, GroundAt(place), place.y)) * glm::mat4_cast(turn) *
                            glm::scale(glm::mat4(1), vec3(scale, scale * stretch, scale)));
        const std::vector<Node>& tints = Optional(rule, "tints").Items();
        // A slight change of brightness for each copy, which also applies when the rule has no
        // tints.
        vec4 tint(vec3(Pick({0.93f, 1.07f})), 1);
        if (!tints.empty()) tint *= description.Color(tints[random.Range(0, static_cast<int>(tints.size()))]);
        ForEachCorner(copy, [&](Corner& corner) { corner.color *= tint; });
        return copy;
    }

    const Terrain& terrain;
    const Description& description;
    RayTracer ground;
    // Must stay above `builder`, which receives it on construction, since members are made in the
    // order of their declaration.
    Skeleton skeleton;
    PartBuilder builder;
    Engine::RandomGenerator random;
    std::vector<vec3> taken;  ///< Circles on the map: the centre and the radius.
};

}  // namespace

Landscape BuildLandscape(const Node& scenery, const Terrain& terrain, const Description& description) {
    Landscape landscape{terrain.Land(), terrain.Water()};
    Planter planter(scenery, terrain, description);
    for (const Node& peak : Optional(scenery, "peaks").Items()) Append(landscape.objects, BuildPeak(peak, description));
    for (const Node& fixture : Optional(scenery, "fixtures").Items())
        Append(landscape.objects, planter.Fixture(fixture));
    for (const Node& rule : Optional(scenery, "scatter").Items())
        Append(ValueOr(rule, "cover", false) ? landscape.cover : landscape.objects, planter.Scatter(rule));

    // Has to wait until everything is appended. Triangles without area have no normal to light a
    // patch by.
    std::erase_if(landscape.objects, [](const Triangle& triangle) { return triangle.Normal() == vec3(0); });
    // Blades lean all ways, but with upright normals they are shaded alike from every side.
    ForEachCorner(landscape.cover, [](Corner& corner) { corner.normal = {0, 1, 0}; });
    return landscape;
}

}  // namespace Bake::Scenery
