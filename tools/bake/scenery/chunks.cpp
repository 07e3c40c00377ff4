/*
 * Cuts the landscape into meshes by distance and direction from the middle of the map, and judges
 * what a stage can see of a triangle. `CutIntoChunks` hands the triangles to `Distribute`, leaving
 * out drowned land, and puts the water first as one mesh. The two tests of `Stage` are independent
 * of that cutting.
 */
#include "tools/bake/scenery/chunks.h"

#include <fmt/format.h>

#include <map>

namespace Bake::Scenery {
namespace {

struct Band {
    float reach;
    int sectors;
    const char* group;
};

// The reaches must grow, as the first band that fits is taken. The last is wide enough to catch
// the rest, so the search always finds one.
constexpr Band Bands[]{{6, 6, "Near"}, {13, 12, "Near"}, {26, 16, "Near"}, {70, 20, "Far"}, {1e9f, 24, "Far"}};

void Distribute(const Triangle& triangle, std::map<std::string, Mesh>& chunks) {
    const auto& [a, b, c] = triangle.corners;
    const vec2 middle = OnMap(a.position + b.position + c.position) / 3.0f;
    const Band* band = std::ranges::find_if(Bands, [&](const Band& each) { return glm::length(middle) < each.reach; });
    // `fract` brings negative angles into the range from 0 to 1: a middle at (-2, 0) has -90
    // degrees, which becomes 0.75 and, with six sectors, `Band0_04`.
    const float turn = glm::fract(glm::degrees(std::atan2(middle.x, middle.y)) / 360);
    const std::string name =
        fmt::format("Band{}_{:02}", band - Bands, static_cast<int>(turn * static_cast<float>(band->sectors)));
    chunks.try_emplace(name, Mesh{.name = name, .parent = band->group, .isLightmapped = true})
        .first->second.surface.push_back(triangle);
}

}  // namespace

bool Stage::Sees(const Triangle& triangle) const {
    const vec3 normal = triangle.Normal();
    // The corner of the box farthest along the normal. If even this one lies behind the triangle's
    // plane, the whole box does.
    const vec3 frontmost = glm::mix(low, high, glm::step(0.0f, normal));
    return glm::dot(normal, frontmost - triangle.corners[0].position) > 0;
}

bool Stage::IsScreenedFrom(const Triangle& triangle, const RayTracer& occluders) const {
    const auto& [a, b, c] = triangle.corners;
    const vec3 middle = (a.position + b.position + c.position) / 3.0f;
    if (glm::distance(middle, (low + high) / 2.0f) < glm::distance(low, high) * 0.75f) return false;
    for (int eye = 0; eye < 50; ++eye) {
        // Eyes on a grid of five by five, at the top of the box and again at 0.65 of its height.
        // Eye 7 stands at (0.5, 1, 0.25) of the box.
        const vec3 from = glm::mix(low, high, vec3(eye % 5, eye < 25 ? 4 : 2.6f, eye / 5 % 5) / 4.0f);
        for (const vec3 point : {middle, a.position, b.position, c.position}) {
            const float distance = glm::distance(from, point);
            // The ray stops short of the point, lest the triangle's own surface screen it. One
            // clear ray settles the answer.
            if (!occluders.Any(from, (point - from) / distance, distance * 0.98f)) return false;
        }
    }
    return true;
}

std::vector<Mesh> CutIntoChunks(const Landscape& landscape, const Terrain& terrain) {
    std::map<std::string, Mesh> chunks;
    for (const Triangle& triangle : landscape.objects) Distribute(triangle, chunks);
    for (const Triangle& triangle : landscape.cover) Distribute(triangle, chunks);
    for (const Triangle& triangle : landscape.land)
        if (!terrain.IsDrowned(triangle)) Distribute(triangle, chunks);

    std::vector<Mesh> meshes{{.name = "Water", .surface = landscape.water, .hasUvs = true, .isLightmapped = true}};
    for (auto& [name, chunk] : chunks) meshes.push_back(std::move(chunk));
    return meshes;
}

}  // namespace Bake::Scenery
