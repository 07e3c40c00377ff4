/*
 * Applies a part's optional keys to its surface, first to its shape and then to its look. Deform
 * moves corners, so it belongs before Finish, whose gradients, paint and mottling are placed by
 * corner position. Finish works in a fixed order in which each colour step covers or scales the
 * result of the one before. Brush supplies the soft falloff that both pushing and painting use.
 */
#include "tools/bake/models/finishes.h"

#include <algorithm>

namespace Bake::Models {
namespace {

/// An ellipsoid of influence: 1 inside its core, fading to 0 at its edge.
class Brush {
public:
    // The core stays below 1 because smoothstep divides by the distance between its two edges.
    explicit Brush(const Node& node)
        : centre(node["at"].AsVector3()),
          radius(node["radius"].AsVector3()),
          core(std::min(ValueOr(node, "core", 0.0f), 0.999f)),
          mirror(ValueOr(node, "mirror", false)) {}

    /// Takes a point or direction from the side that `position` lies on to the brush's own, and back.
    vec3 Side(vec3 position) const { return {mirror && position.x < 0 ? -1 : 1, 1, 1}; }

    float Strength(vec3 position) const {
        // The length is 0 at the centre and 1 on the ellipsoid's edge. With a core of 0.5, a point
        // at 0.75 is halfway through the fade and gets 0.5. With `mirror`, points of negative x
        // are reflected first, so the brush itself has to be placed on the side of positive x.
        return 1 - glm::smoothstep(core, 1.0f, glm::length((position * Side(position) - centre) / radius));
    }

private:
    vec3 centre;
    vec3 radius;
    float core;
    bool mirror;
};

uint32_t SeedOf(const Node& part) {
    return static_cast<uint32_t>(CountOr(part, "seed", 0, 0));
}

std::vector<vec4> Colors(const Node& list, const Description& description) {
    std::vector<vec4> colors;
    for (const Node& color : list.Items()) colors.push_back(description.Color(color));
    return colors;
}

/// Lays `paint` over `color` as far as its alpha says.
void Cover(vec4& color, vec4 paint, float strength = 1) {
    // The base keeps its own alpha; that of the paint only sets how much of its colour goes on.
    color = vec4(glm::mix(vec3(color), vec3(paint), paint.a * strength), color.a);
}

void Stripes(Surface& surface, const Node& stripes, const Description& description) {
    stripes.AllowKeys({"columns", "rows"});
    // Columns go on first, so rows cover them, and translucent rows let them show through. Colours
    // repeat: with three of them, cell 4 takes the one at index 1.
    for (int axis : {0, 1}) {
        const auto colors = Colors(Optional(stripes, axis ? "rows" : "columns"), description);
        if (colors.empty()) continue;
        for (Triangle& triangle : surface)
            for (Corner& corner : triangle.corners) Cover(corner.color, colors[triangle.cell[axis] % colors.size()]);
    }
}

void Gradient(Surface& surface, const Node& gradient, const Description& description) {
    gradient.AllowKeys({"from", "to", "colors"});
    const vec3 from = gradient["from"].AsVector3(), way = gradient["to"].AsVector3() - from;
    const auto colors = Colors(gradient["colors"], description);
    if (colors.size() < 2 || way == vec3(0)) gradient.Fail("a gradient needs two colours and two different points");
    const int spans = static_cast<int>(colors.size()) - 1;
    ForEachCorner(surface, [&](Corner& corner) {
        // Measured in spans from the first colour. With three colours, a corner at 75% gives 1.5:
        // halfway from the second to the third.
        const float along = std::clamp(glm::dot(corner.position - from, way) / glm::dot(way, way), 0.0f, 1.0f) * spans;
        // At the far end `along` equals `spans`; the limit keeps `span + 1` within the list and
        // blends fully to the last colour.
        const int span = std::min(static_cast<int>(along), spans - 1);
        Cover(corner.color, glm::mix(colors[span], colors[span + 1], along - span));
    });
}

void Mottle(Surface& surface, float amount, uint32_t seed) {
    for (Triangle& triangle : surface) {
        const auto& [a, b, c] = triangle.corners;
        // One gain for the whole triangle, so a facet changes evenly. The result may exceed 1; the
        // glTF writer clamps it.
        const float gain = 1 + Noise(a.position + b.position + c.position, seed).x * amount;
        for (Corner& corner : triangle.corners) corner.color *= vec4(vec3(gain), 1);
    }
}

void BendNormals(Surface& surface, const Node& normals) {
    normals.AllowKeys({"from", "amount"});
    const vec3 from = normals["from"].AsVector3();
    const float amount = ValueOr(normals, "amount", 1.0f);
    ForEachCorner(surface, [&](Corner& corner) {
        const vec3 bent = glm::mix(corner.normal, glm::normalize(corner.position - from), amount);
        // Opposite directions can cancel out, and a corner exactly at `from` yields NaN; both fail
        // this test and keep the old normal.
        if (glm::length(bent) > 1e-4f) corner.normal = glm::normalize(bent);
    });
}

}  // namespace

bool Deform(Surface& surface, const Node& part) {
    for (const Node& push : OneOrMany(Optional(part, "push"))) {
        push.AllowKeys({"at", "radius", "core", "mirror", "by"});
        const Brush brush(push);
        const vec3 by = push["by"].AsVector3();
        ForEachCorner(surface, [&](Corner& corner) {
            // Side turns the push around in x for the reflected half, so both halves move
            // symmetrically. Each push measures from where the earlier ones left the corner.
            corner.position += by * brush.Side(corner.position) * brush.Strength(corner.position);
        });
    }
    if (const Node* jitter = part.Find("jitter")) {
        const vec3 amount = jitter->AsVector3();
        const uint32_t seed = SeedOf(part);
        // The noise is looked up by position and not by corner, so corners that share a point pass
        // in the same input.
        ForEachCorner(surface, [&](Corner& corner) { corner.position += Noise(corner.position, seed) * amount; });
    }
    return part.Find("push") || part.Find("jitter");
}

void Finish(Surface& surface, const Node& part, const Description& description) {
    if (const Node* stripes = part.Find("stripes")) Stripes(surface, *stripes, description);
    if (const Node* gradient = part.Find("gradient")) Gradient(surface, *gradient, description);
    for (const Node& paint : OneOrMany(Optional(part, "paint"))) {
        paint.AllowKeys({"at", "radius", "core", "mirror", "color"});
        const Brush brush(paint);
        const vec4 color = description.Color(paint["color"]);
        ForEachCorner(surface, [&](Corner& corner) { Cover(corner.color, color, brush.Strength(corner.position)); });
    }
    if (const Node* mottle = part.Find("mottle")) Mottle(surface, mottle->AsFloat(), SeedOf(part));
    if (const Node* normals = part.Find("normals")) BendNormals(surface, *normals);
    if (const Node* inside = part.Find("inside")) {
        // Copied last, so the lining carries all the finishes above, and an `inside` colour with
        // some transparency lets them show.
        Surface lining = surface;
        Flip(lining);
        const vec4 color = description.Color(*inside);
        ForEachCorner(lining, [&](Corner& corner) { Cover(corner.color, color); });
        Append(surface, lining);
    }
}

}  // namespace Bake::Models
