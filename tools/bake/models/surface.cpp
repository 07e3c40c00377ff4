/*
 * Holds the operations shared by all surfaces: making triangles from grids, moving and flipping
 * them, setting normals, repeatable noise and ray tests. Triangles do not share corners, so
 * whatever must agree between neighbours, such as smoothed normals and noise, is matched by
 * position through PlaceOf. The order of a triangle's corners defines its front, and every
 * function that mirrors or flips a surface changes that order together with the normals. Shade
 * should run before anything that reads normals, such as the hit point of Raycast.
 */
#include "tools/bake/models/surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace Bake::Models {
namespace {

using Place = std::array<int64_t, 3>;

/// Positions closer than a fiftieth of a millimetre count as one. The odd offset keeps round numbers off the borders.
Place PlaceOf(vec3 position) {
    // Rounds down rather than towards zero, so the cells around 0 are as wide as the others. 1.0
    // falls in cell 50000 and 1.00002 in cell 50001.
    const auto cell = [](float value) { return static_cast<int64_t>(std::floor(value * 50000.0 + 0.437)); };
    return {cell(position.x), cell(position.y), cell(position.z)};
}

// Mixes the bits so that neighbouring inputs give unrelated results. Unsigned overflow wraps by
// definition, so results are the same on every platform. Zero stays zero.
uint32_t Scramble(uint32_t value) {
    value = (value ^ (value >> 16)) * 0x7feb352dU;
    value = (value ^ (value >> 15)) * 0x846ca68bU;
    return value ^ (value >> 16);
}

float AngleAt(const Triangle& triangle, int index) {
    const vec3 tip = triangle.corners[index].position;
    const vec3 a = glm::normalize(triangle.corners[(index + 1) % 3].position - tip);
    const vec3 b = glm::normalize(triangle.corners[(index + 2) % 3].position - tip);
    // Rounding can push the product slightly past 1, where acos gives no number. Both edges need a
    // length, which Shade ensures by skipping triangles without area.
    return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
}

}  // namespace

vec3 Triangle::Normal() const {
    const vec3 area = glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    const float length = glm::length(area);
    return length > 1e-9f ? area / length : vec3(0);
}

glm::quat Rotation(vec3 euler) {
    const vec3 angle = glm::radians(euler);
    return glm::angleAxis(angle.y, vec3(0, 1, 0)) * glm::angleAxis(angle.x, vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, vec3(0, 0, 1));
}

vec3 Noise(vec3 position, uint32_t seed) {
    uint32_t state = Scramble(seed + 1);
    // Feeds the three cells in one after another, so swapped coordinates give different noise.
    for (int64_t cell : PlaceOf(position)) state = Scramble(state ^ static_cast<uint32_t>(cell));
    vec3 noise;
    for (int axis = 0; axis < 3; ++axis) {
        state = Scramble(state + 0x9e3779b9U);
        // The upper 24 bits fit a float exactly. Divided by 2^23 they run from 0 to just under 2,
        // so the noise includes -1 but stays just below 1.
        noise[axis] = static_cast<float>(state >> 8) / (1 << 23) - 1;
    }
    return noise;
}

Surface Triangulate(const Grid& grid) {
    Surface surface;
    // An empty grid or a single row gives no triangles.
    const int rows = static_cast<int>(grid.size()) - 1;
    for (int row = 0; row < rows; ++row) {
        const int columns = static_cast<int>(grid[row].size()) - 1;
        const auto at = [&](int x, int y) {
            Corner corner = grid[y][x];
            corner.uv = vec2(x, y) / vec2(columns, rows);
            return corner;
        };
        for (int column = 0; column < columns; ++column) {
            const std::array quad{at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1)};
            // The diagonals change direction halfway, so a symmetric shape has symmetric triangles.
            const int first = column * 2 < columns ? 0 : 1;
            // Starting at 0 cuts the cell from corner 0 to 2, starting at 1 from corner 1 to 3,
            // and both keep the same front. Of 8 columns, 0 to 3 use the first cut and 4 to 7 the
            // second. Triangles without area are kept, so the count depends on the grid's size
            // alone.
            for (int start : {first, first + 2}) {
                Triangle& triangle = surface.emplace_back();
                triangle.corners = {quad[start], quad[(start + 1) % 4], quad[(start + 2) % 4]};
                triangle.cell = {column, row};
            }
        }
    }
    return surface;
}

void Append(Surface& surface, const Surface& more) {
    surface.insert(surface.end(), more.begin(), more.end());
}

void Transform(Surface& surface, const glm::mat4& matrix) {
    // The inverse transpose keeps normals square to the surface under uneven scaling, where the
    // matrix itself would tilt them. The matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    ForEachCorner(surface, [&](Corner& corner) {
        corner.position = matrix * vec4(corner.position, 1);
        corner.normal = glm::normalize(normalMatrix * corner.normal);
    });
    // Mirroring reverses the turn of the corners, and the swap restores it.
    if (glm::determinant(matrix) < 0)
        for (Triangle& triangle : surface) std::swap(triangle.corners[1], triangle.corners[2]);
}

void Flip(Surface& surface) {
    for (Triangle& triangle : surface) std::swap(triangle.corners[1], triangle.corners[2]);
    ForEachCorner(surface, [](Corner& corner) { corner.normal = -corner.normal; });
}

void Shade(Surface& surface, float creaseAngle) {
    struct Face {
        vec3 normal;
        float angle;
    };
    // All faces are collected first, because a corner's normal depends on triangles anywhere in
    // the surface.
    std::map<Place, std::vector<Face>> facesAt;
    for (const Triangle& triangle : surface) {
        const vec3 normal = triangle.Normal();
        if (normal == vec3(0)) continue;
        for (int i = 0; i < 3; ++i)
            facesAt[PlaceOf(triangle.corners[i].position)].push_back({normal, AngleAt(triangle, i)});
    }
    // The small margin lets faces in one plane pass at an angle of 0 despite rounding.
    const float limit = std::cos(glm::radians(creaseAngle)) - 1e-5f;
    for (Triangle& triangle : surface) {
        const vec3 own = triangle.Normal();
        if (own == vec3(0)) continue;
        for (Corner& corner : triangle.corners) {
            // Weighting by the angle at the corner makes the cut of a face irrelevant: a square
            // corner split into 45 and 45 degrees counts the same as a whole one of 90.
            vec3 sum(0);
            for (const Face& face : facesAt[PlaceOf(corner.position)])
                if (glm::dot(face.normal, own) >= limit) sum += face.normal * face.angle;
            corner.normal = glm::length(sum) > 1e-5f ? glm::normalize(sum) : own;
        }
    }
}

std::optional<SurfaceHit> Raycast(const Surface& surface, vec3 origin, vec3 direction) {
    constexpr float EdgeTolerance = 1e-3f;
    std::optional<SurfaceHit> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Triangle& triangle : surface) {
        const auto& [a, b, c] = triangle.corners;
        const vec3 ab = b.position - a.position, ac = c.position - a.position, toOrigin = origin - a.position;
        const vec3 p = glm::cross(direction, ac), q = glm::cross(toOrigin, ab);
        const float determinant = glm::dot(ab, p);
        // The ray runs along the triangle's plane, or the triangle has no area. The sign is
        // ignored, so hits from behind count.
        if (std::abs(determinant) < 1e-9f) continue;
        const float u = glm::dot(toOrigin, p) / determinant, v = glm::dot(direction, q) / determinant, w = 1 - u - v;
        const float distance = glm::dot(ac, q) / determinant;
        // The tolerance stops rays from slipping between two triangles at their shared edge. Of
        // equally near hits the first is kept.
        if (std::min({u, v, w}) < -EdgeTolerance || distance < 0 || distance >= nearestDistance) continue;
        nearestDistance = distance;
        // The pointer leads into `surface`, so the hit is valid only while that surface stays
        // unchanged.
        nearest = {&triangle,
                   {a.position + ab * u + ac * v, glm::normalize(a.normal * w + b.normal * u + c.normal * v),
                    a.color * w + b.color * u + c.color * v, a.uv * w + b.uv * u + c.uv * v}};
    }
    return nearest;
}

}  // namespace Bake::Models
