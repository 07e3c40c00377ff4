/*
 * Models the land, the lake and the distant peaks as rings of corners that `JoinRings` turns into
 * triangles. The constructor reads the settings, closes and refines the shore, and builds the land
 * last, since its corners depend on all the rest. `ShoreDistance`, negative inside the lake,
 * drives both `Height` and `Bareness`, which `CornerAt` combines into a corner. `BuildRings`
 * samples those corners for the land and again, with coarser rings far out, for the water.
 * `BuildPeak` shares the rings and the noise but has a height formula of its own.
 */
#include "tools/bake/scenery/terrain.h"

#include <numbers>

#include "tools/bake/models/spline.h"

namespace Bake::Scenery {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
/// The lake's shader shows nothing of a bed this deep.
constexpr float OpaqueDepth = 1;
constexpr float InnerRingStep = 0.6f;
/// Seen from the camp, rings of water any closer than this share of their radius would be thinner than a pixel.
constexpr float FarWaterStep = 0.4f;

// Projects the point onto the line and clamps to the ends: from (0, 0) to (2, 0), the point (5, 4)
// projects to 2.5, is clamped to 1, and lies 5 away from (2, 0). The 1e-9 makes a segment without
// length act as its first point.
float DistanceToSegment(vec2 point, vec2 from, vec2 to) {
    const vec2 way = to - from;
    const float along = glm::clamp(glm::dot(point - from, way) / std::max(glm::dot(way, way), 1e-9f), 0.0f, 1.0f);
    return glm::distance(point, from + way * along);
}

// At least two points are required, so callers may use the first one and form segments without
// checking.
std::vector<vec2> Points(const Node& list) {
    std::vector<vec2> points;
    for (const Node& point : list.Items()) points.push_back(point.AsVector2());
    if (points.size() < 2) list.Fail("expected at least two points");
    return points;
}

/// The y of the line through `points` at `x`; level beyond its ends.
float Interpolate(const std::vector<vec2>& points, float x) {
    // The points must be in ascending x, as this is a binary search. Through (0, 1) and (4, 3), an
    // x of 1 gives 1.5. The point after lies strictly beyond `x` and the one before does not, so
    // the division below never meets a zero, even where two points share an x.
    const auto after = std::ranges::upper_bound(points, x, {}, [](vec2 point) { return point.x; });
    if (after == points.begin()) return after->y;
    const vec2 before = *(after - 1);
    return after == points.end() ? before.y : glm::mix(before.y, after->y, (x - before.x) / (after->x - before.x));
}

/// Joins rings of points, of any numbers and each going clockwise from +z, into triangles that face up.
Surface JoinRings(const std::vector<std::vector<Corner>>& rings) {
    Surface surface;
    for (std::size_t ring = 1; ring < rings.size(); ++ring) {
        const std::vector<Corner>&inner = rings[ring - 1], &outer = rings[ring];
        // A ring of one point has no edges to walk along, so it only serves as the hub of a fan.
        const std::size_t innerSteps = inner.size() > 1 ? inner.size() : 0;
        // Each step uses up one edge of either ring and adds one triangle, until both rings are
        // closed: 7 inner and 11 outer points give 18 triangles. The modulo leads the last steps
        // back to the first point.
        for (std::size_t i = 0, o = 0; i < innerSteps || o < outer.size();) {
            const Corner &a = inner[i % inner.size()], &b = outer[o % outer.size()];
            const Corner &nextA = inner[(i + 1) % inner.size()], &nextB = outer[(o + 1) % outer.size()];
            const bool isOuterShorter = glm::distance(OnMap(a.position), OnMap(nextB.position)) <
                                        glm::distance(OnMap(b.position), OnMap(nextA.position));
            // Takes the step with the shorter connecting edge, which avoids slivers, unless one
            // ring is used up and the other has to finish.
            const bool stepsOuter = i == innerSteps || (o < outer.size() && isOuterShorter);
            surface.push_back({{a, b, stepsOuter ? nextB : nextA}});
            ++(stepsOuter ? o : i);
        }
    }
    return surface;
}

/// Every second ring is turned by half a step, which makes the triangles between them even.
vec2 RingDirection(int ring, int index, int count, float slip = 0) {
    const float angle =
        Turn * (static_cast<float>(index) + 0.5f * static_cast<float>(ring % 2) + slip) / static_cast<float>(count);
    // Sine comes first so that an angle of 0 points along +z and growing ones go clockwise, the
    // order that `JoinRings` expects.
    return {std::sin(angle), std::cos(angle)};
}

vec3 Middle(const Triangle& triangle) {
    return (triangle.corners[0].position + triangle.corners[1].position + triangle.corners[2].position) / 3.0f;
}

}  // namespace

// Blends the noise of the four corners of the unit cell around the point, so whole coordinates
// give a corner's own value and the result never leaves the range of the noise. The smoothstep
// levels the slope at the cell borders, which would otherwise show as creases.
float SmoothNoise(vec2 point, uint32_t seed) {
    const vec2 cell = glm::floor(point), t = glm::smoothstep(0.0f, 1.0f, point - cell);
    const auto at = [&](float x, float y) { return Noise({cell.x + x, 0, cell.y + y}, seed).x; };
    return glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
}

Terrain::Terrain(const Node& node, const Description& description)
    : sectors(CountOr(node, "sectors", 64, 8)),
      landMaterial(node["material"].AsString()),
      farMaterial(node["farMaterial"].AsString()),
      waterMaterial(node["waterMaterial"].AsString()),
      shore(Points(node["shore"])),
      profile(Points(node["profile"])) {
    node.AllowKeys({"radius", "sectors", "material", "farMaterial", "waterMaterial", "sand", "shore", "profile",
                    "beachWidth", "roughness", "facetsFrom", "hills", "bare", "grass"});
    Read(node, "radius", radius);
    Read(node, "beachWidth", beachWidth);
    Read(node, "roughness", roughness);
    Read(node, "facetsFrom", facetsFrom);
    // The profile is indexed by the distance from the shore, so its height at 0 is where the water
    // meets the land.
    waterLevel = Interpolate(profile, 0);

    // Repeating the first point closes the outline. It has to happen before the spans are
    // measured, so that the closing edge gets one too.
    shore.push_back(shore.front());
    std::vector<float> spans;
    for (std::size_t i = 1; i < shore.size(); ++i) spans.push_back(glm::distance(shore[i - 1], shore[i]));
    shore = Subdivide(shore, 4, spans);

    for (const Node& hill : Optional(node, "hills").Items()) {
        const vec4 numbers = hill.AsVector4();
        hills.push_back({vec2(numbers), numbers.z, numbers.w});
    }
    for (const Node& patch : Optional(node, "bare").Items()) {
        patch.AllowKeys({"along", "radius"});
        const std::vector<vec2> path = Points(patch["along"]);
        // A path of three points becomes two patches that share a radius and overlap at the middle
        // point.
        for (std::size_t i = 1; i < path.size(); ++i)
            barePatches.push_back({path[i - 1], path[i], patch["radius"].AsFloat()});
    }
    if (node["grass"].Items().size() != grass.size()) node["grass"].Fail("expected three colours");
    for (std::size_t i = 0; i < grass.size(); ++i) grass[i] = description.Color(node["grass"].Items()[i]);
    sand = description.Color(node["sand"]);
    // Must stay last: the corners need the shore, the hills, the bare patches and the colours.
    BuildLand();
}

float Terrain::ShoreDistance(vec2 point) const {
    // Also the upper limit of the result, whatever the shore is like.
    float nearest = radius * 4;
    bool isInLake = false;
    for (std::size_t i = 1; i < shore.size(); ++i) {
        const vec2 a = shore[i - 1], b = shore[i];
        nearest = std::min(nearest, DistanceToSegment(point, a, b));
        // Counts the edges crossed on the way towards +x; an odd number means that the point is in
        // the lake. Comparing both ends in the same way counts a corner shared by two edges once
        // and skips level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < glm::mix(a.x, b.x, (point.y - a.y) / (b.y - a.y)))
            isInLake = !isInLake;
    }
    return isInLake ? -nearest : nearest;
}

// Adds noise and hills to the profile, then fades them out within 7 of the origin and up to
// `beachWidth` inland. The fade widens with distance: for a beach of 2 and a point 40 from the
// origin, the relief starts 2 inland and is complete at 2 + 6 + 6 = 14.
float Terrain::Height(vec2 point) const {
    const float inland = ShoreDistance(point), away = glm::length(point);
    float relief = roughness * std::min(away, 150.0f) * (SmoothNoise(point / 37.0f, 1) + 1);
    relief += 0.3f * glm::smoothstep(7.0f, 14.0f, away) * (SmoothNoise(point / 6.0f, 2) + 1);
    for (const Hill& hill : hills)
        relief += hill.height * (1 - glm::smoothstep(0.0f, hill.radius, glm::distance(point, hill.centre)));
    // The camp and the shore keep the heights of the profile exactly.
    relief *= glm::smoothstep(7.0f, 16.0f, away) * glm::smoothstep(beachWidth, beachWidth + 6 + away * 0.15f, inland);
    return Interpolate(profile, inland) + relief;
}

// Gives 1 on bare ground and 0 on grass. The lake counts as bare, since its shore distance is
// negative.
float Terrain::Bareness(vec2 point) const {
    // The beach is at its widest by the camp.
    const float width = beachWidth * glm::mix(1.0f, 0.35f, glm::smoothstep(16.0f, 34.0f, glm::length(point)));
    float outside = ShoreDistance(point) - width;
    for (const Patch& patch : barePatches)
        outside = std::min(outside, DistanceToSegment(point, patch.from, patch.to) - patch.radius);
    // Exactly 0.5 on the edge of the bare area, and it runs from 1 at 1.25 inside to 0 at 1.25
    // outside.
    return glm::clamp(0.5f - outside * 0.4f, 0.0f, 1.0f);
}

// Mixes two grass colours by noise and brings in the third with distance from the origin. The
// alpha is no opacity but the bareness, which `BuildLand` uses to mix in the sand far away.
Corner Terrain::CornerAt(vec2 point) const {
    vec3 color =
        glm::mix(grass[0], grass[1], 0.5f + 0.3f * SmoothNoise(point / 5.0f, 3) + 0.3f * SmoothNoise(point / 31.0f, 4));
    color =
        glm::mix(color, grass[2],
                 glm::smoothstep(9.0f, 45.0f, glm::length(point)) * (0.55f + 0.45f * SmoothNoise(point / 47.0f, 5)));
    return {.position = {point.x, Height(point), point.y}, .color = {color, Bareness(point)}};
}

// A `farStep` above 0 sets the spacing of rings beyond `facetsFrom` as a share of their distance:
// with 0.4, the ring after 100 lies at 140. At 0 the spacing follows the sectors throughout.
Surface Terrain::BuildRings(float farStep) const {
    std::vector<std::vector<Corner>> rings{{CornerAt(vec2(0))}};
    for (float distance = 0; distance < radius;) {
        // The factor 0.85 makes a step slightly shorter than the gap between neighbouring points,
        // so the triangles come out nearly equilateral. With 64 sectors it is about 0.083 of the
        // distance, and `InnerRingStep` takes over closer than about 7.2.
        const float share = distance > facetsFrom && farStep > 0 ? farStep : 0.85f * Turn / static_cast<float>(sectors);
        // Clamping puts the last ring exactly on the radius and ends the loop.
        distance = std::min(distance + std::max(InnerRingStep, distance * share), radius);
        const int ring = static_cast<int>(rings.size());
        // Small rings get fewer points so that these do not crowd: the first, at 0.6, has 6.
        const int count = std::min(sectors, static_cast<int>(distance * Turn / InnerRingStep));
        std::vector<Corner>& corners = rings.emplace_back();
        for (int i = 0; i < count; ++i) corners.push_back(CornerAt(RingDirection(ring, i, count) * distance));
    }
    return JoinRings(rings);
}

void Terrain::BuildLand() {
    land = BuildRings(0);
    Shade(land, 180);
    for (Triangle& triangle : land) {
        triangle.material = landMaterial;
        // Nearer triangles keep their smooth normals, and their bareness in the alpha. The middle
        // decides, so a triangle on the border is wholly of one kind.
        if (glm::length(Middle(triangle)) < facetsFrom) continue;
        triangle.material = farMaterial;
        for (Corner& corner : triangle.corners) {
            // The same normal at all three corners makes the triangle a flat facet.
            corner.normal = triangle.Normal();
            // Puts the sand into the colour itself and sets the alpha to 1, so it no longer holds
            // the bareness here.
            corner.color = vec4(glm::mix(vec3(corner.color), sand, corner.color.a), 1);
        }
    }
}

// One corner above that depth is enough to keep the triangle from counting as drowned.
bool Terrain::IsDrowned(const Triangle& triangle) const {
    return std::ranges::all_of(triangle.corners,
                               [&](const Corner& corner) { return corner.position.y < waterLevel - OpaqueDepth; });
}

Surface Terrain::Water() const {
    Surface water;
    // Up to `facetsFrom` these rings match those of the land corner for corner, so the depth below
    // is measured at the land's own vertices. Taken by value, as the corners are overwritten.
    for (Triangle triangle : BuildRings(FarWaterStep)) {
        // Some of the shore is covered too: near by for the waves to run up, far off to make up for the coarse rings.
        const auto isDry = [&](const Corner& corner) {
            // Far away the margin grows with distance: 100 from the origin, the water reaches up
            // to 10 inland.
            const float away = glm::length(OnMap(corner.position));
            return away > facetsFrom ? ShoreDistance(OnMap(corner.position)) > away * 0.1f
                                     : corner.position.y > waterLevel + 0.02f;
        };
        // Only wholly dry triangles are dropped; those that cross the shore stay, and their dry
        // corners get a negative depth.
        if (std::ranges::all_of(triangle.corners, isDry)) continue;
        for (Corner& corner : triangle.corners) {
            // In the distance the land itself cuts the water off.
            const bool isFar = glm::length(OnMap(corner.position)) > facetsFrom * (1 + FarWaterStep);
            // Has to be read before the next statement flattens the corner to the water level and
            // replaces its other attributes.
            const float depth = isFar ? 2 * OpaqueDepth : waterLevel - corner.position.y;
            corner = {.position = {corner.position.x, waterLevel, corner.position.z}, .uv = {depth, 0}};
        }
        triangle.material = waterMaterial;
        water.push_back(triangle);
    }
    return water;
}

Surface BuildPeak(const Node& node, const Description& description) {
    node.AllowKeys({"at", "radius", "height", "rings", "seed", "colors", "snowLine", "material", "snowMaterial"});
    const vec2 centre = node["at"].AsVector2();
    const float radius = node["radius"].AsFloat(), height = node["height"].AsFloat();
    const int ringCount = CountOr(node, "rings", 8, 2);
    const auto seed = static_cast<uint32_t>(CountOr(node, "seed", 0, 0));

    // The summit is a ring of one point, around which `JoinRings` makes a fan.
    std::vector<std::vector<Corner>> rings{{Corner{.position = {centre.x, height, centre.y}}}};
    for (int ring = 1; ring <= ringCount; ++ring) {
        std::vector<Corner>& corners = rings.emplace_back();
        for (int i = 0, count = 3 + 4 * ring; i < count; ++i) {
            // Depends only on the ring, the index and the seed, so the same settings always give
            // the same peak.
            const vec3 random = Noise(vec3(ring, i, 0), seed);
            const vec2 direction = RingDirection(ring, i, count, random.x * 0.25f);
            // The exponent draws the rings towards the summit: without the random part, ring 4 of
            // 8 lies at 0.42 of the radius instead of 0.5.
            const float out =
                std::pow((static_cast<float>(ring) + random.y * 0.25f) / static_cast<float>(ringCount), 1.25f);
            // Highest where the noise passes through zero, which gives sharp crests. Sampling
            // mainly by direction makes them run down the slope.
            const float ridge = 1 - 2 * std::abs(SmoothNoise(direction * (2.3f + out * 0.8f), seed));
            // The random part can push the last ring past the radius, and a negative base would
            // make the power below NaN.
            const float below = std::max(1 - out, 0.0f);
            // The ridges are scaled by factors that vanish at the summit and at the foot, so they
            // shape only the slopes between.
            const float share =
                std::pow(below, 1.6f) + (0.34f * ridge + 0.12f * random.z) * below * std::min(out * 2.6f, 0.5f);
            const vec2 point = centre + direction * (out * radius);
            // Where the share is 0 the foot ends up at -1, just under the zero level.
            corners.push_back({.position = {point.x, height * share - 1, point.y}});
        }
    }
    Surface surface = JoinRings(rings);
    Shade(surface, 0);

    const std::vector<Node>& colors = node["colors"].Items();
    if (colors.size() != 2) node["colors"].Fail("expected the colours of the foot and of the rock");
    for (Triangle& triangle : surface) {
        const vec3 random = Noise(Middle(triangle), seed);
        // The share of the full height, with a little noise so that the borders between colours
        // and the snow line are ragged.
        const float share = Middle(triangle).y / height + random.x * 0.04f;
        vec4 color =
            glm::mix(description.Color(colors[0]), description.Color(colors[1]), glm::smoothstep(0.12f, 0.34f, share));
        color *= vec4(vec3(1 + 0.04f * random.y), 1);
        // The summit has a share of about 1, so the default of 2 leaves the peak without snow.
        const bool isSnow = share > ValueOr(node, "snowLine", 2.0f);
        // One colour for the whole triangle keeps the facets distinct.
        for (Corner& corner : triangle.corners) corner.color = isSnow ? vec4(1) : color;
        triangle.material = node[isSnow ? "snowMaterial" : "material"].AsString();
    }
    return surface;
}

}  // namespace Bake::Scenery
