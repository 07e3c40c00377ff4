#include "tools/bake/scenery/lightmap_layout.h"

#include <algorithm>

#include "tools/bake/models/vectors.h"

namespace Bake::Scenery {
namespace {

using glm::ivec2;
using Models::Cross;

/// Within about this distance of the origin the ground's texels are at their finest.
constexpr float FineRadius = 5;
/// The size of a patch's texels in metres: at the origin, and what each metre from there adds.
constexpr float NearTexel = 0.03f, TexelGrowth = 0.022f;
constexpr int LargestPatch = 24;

struct Patch {
    Triangle* triangle;
    ivec2 steps;  ///< Texels from the first corner to the second and to the third.
    ivec2 origin{0};
};

/// In texels.
vec2 GroundCoordinate(vec3 position, const Terrain& terrain, int width) {
    const float distance = std::max(glm::length(OnMap(position)), 1e-6f);
    const float share = std::asinh(distance / FineRadius) / std::asinh(terrain.Radius() / FineRadius);
    return (OnMap(position) / distance * (share * 0.495f) + 0.5f) * static_cast<float>(width);
}

Texel Blend(const Triangle& triangle, vec2 weights) {
    const auto& [a, b, c] = triangle.corners;
    const float rest = 1 - weights.x - weights.y;
    return {a.position * rest + b.position * weights.x + c.position * weights.y,
            glm::normalize(a.normal * rest + b.normal * weights.x + c.normal * weights.y)};
}

void FillGround(LightmapLayout& layout, const Triangle& triangle, float waterLevel) {
    const vec2 a = triangle.corners[0].lightmapUv, b = triangle.corners[1].lightmapUv,
               c = triangle.corners[2].lightmapUv;
    const ivec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const vec2 offset = vec2(x, y) + 0.5f - a;
            const vec2 weights = vec2(Cross(offset, c - a), Cross(b - a, offset)) / Cross(b - a, c - a);
            if (!(std::min({weights.x, weights.y, 1 - weights.x - weights.y}) >= -1e-4f)) continue;
            Texel& texel = layout.texels[y * layout.width + x] = Blend(triangle, weights);
            if (texel.position.y < waterLevel) texel = {{texel.position.x, waterLevel, texel.position.z}, {0, 1, 0}};
        }
    }
}

Patch SizePatch(Triangle& triangle, bool isFine) {
    auto& corners = triangle.corners;
    const auto length = [&](int from, int to) { return glm::distance(corners[from].position, corners[to].position); };
    // The longest edge becomes the patch's diagonal.
    for (int turn = 0; turn < 2 && length(1, 2) < std::max(length(0, 1), length(0, 2)); ++turn)
        std::ranges::rotate(corners, corners.begin() + 1);
    const float texel = NearTexel + TexelGrowth * glm::length(corners[0].position);
    const vec2 steps = vec2(length(0, 1), length(0, 2)) / texel;
    if (std::max(steps.x, steps.y) < 0.7f) return {&triangle, ivec2(0)};
    return {&triangle, glm::clamp(ivec2(glm::round(steps)), 1, isFine ? LargestPatch : 1)};
}

/// Returns the row above the last patch.
int Pack(std::vector<Patch>& patches, int width, int firstRow) {
    std::ranges::stable_sort(patches, std::greater(), [](const Patch& patch) { return patch.steps.y; });
    ivec2 next(0, firstRow);
    int top = firstRow;
    for (Patch& patch : patches) {
        if (next.x + patch.steps.x >= width) next = {0, top};
        patch.origin = next;
        next.x += patch.steps.x + 1;
        top = std::max(top, next.y + patch.steps.y + 1);
    }
    return top;
}

/// The corners lie on the middles of texels, so filtering never reaches another patch.
void FillPatch(LightmapLayout& layout, const Patch& patch) {
    const vec2 steps = patch.steps, origin = vec2(patch.origin) + 0.5f;
    patch.triangle->corners[0].lightmapUv = origin;
    patch.triangle->corners[1].lightmapUv = origin + vec2(steps.x, 0);
    patch.triangle->corners[2].lightmapUv = origin + vec2(0, steps.y);
    // Edges often lie inside a neighbouring solid, so the samples keep a little away from them.
    const float inset = patch.steps.x == 0 ? 1 : 0.25f / std::max(steps.x, steps.y);
    for (int y = 0; y <= patch.steps.y; ++y) {
        for (int x = 0; x <= patch.steps.x; ++x) {
            vec2 weights = vec2(x, y) / glm::max(steps, 1.0f);
            const float beyond = weights.x + weights.y - 1;
            // Filtering reaches one texel past the diagonal at most.
            if (beyond > 1 / std::max(steps.x, 1.0f) + 1 / std::max(steps.y, 1.0f)) continue;
            weights = glm::mix(weights / (1 + std::max(beyond, 0.0f)), vec2(1.0f / 3), inset);
            layout.texels[(patch.origin.y + y) * layout.width + patch.origin.x + x] = Blend(*patch.triangle, weights);
        }
    }
}

}  // namespace

LightmapLayout LayOutLightmap(Landscape& landscape, const Terrain& terrain, int width, std::string_view fineMaterial) {
    std::vector<Patch> patches;
    for (Triangle& triangle : landscape.objects)
        patches.push_back(SizePatch(triangle, triangle.material == fineMaterial));
    LightmapLayout layout{width, Pack(patches, width, width)};
    layout.texels.resize(static_cast<std::size_t>(width) * layout.height);

    for (Surface* surface : {&landscape.land, &landscape.water, &landscape.cover})
        ForEachCorner(*surface,
                      [&](Corner& corner) { corner.lightmapUv = GroundCoordinate(corner.position, terrain, width); });
    for (const Triangle& triangle : landscape.land) FillGround(layout, triangle, terrain.WaterLevel());
    for (const Patch& patch : patches) FillPatch(layout, patch);

    for (Surface* surface : {&landscape.land, &landscape.water, &landscape.cover, &landscape.objects})
        ForEachCorner(*surface, [&](Corner& corner) { corner.lightmapUv /= vec2(layout.width, layout.height); });
    return layout;
}

}  // namespace Bake::Scenery
