/*
 * Builds flat triangle drawings from lines and ellipses, then wraps them onto a solid surface. The
 * draw functions fill a grid of corners at z = 0 for Triangulate, and Confine can trim the result
 * while it is still flat. LayOnto has to come last, because it reads x and y as drawing
 * coordinates and overwrites them with points on the target.
 */
#include "tools/bake/models/decals.h"

#include <algorithm>
#include <cmath>

namespace Bake::Models {
namespace {

Surface Between(const std::vector<vec2>& lower, const std::vector<vec2>& upper, int rows) {
    Grid grid(rows + 1);
    for (int row = 0; row <= rows; ++row)
        for (size_t i = 0; i < lower.size(); ++i)
            grid[row].push_back({.position = vec3(glm::mix(lower[i], upper[i], static_cast<float>(row) / rows), 0)});
    return Triangulate(grid);
}

/// The line's y at `x`; beyond its ends, that of the nearer end.
float HeightAt(const std::vector<vec2>& line, float x) {
    for (size_t i = 1; i < line.size(); ++i) {
        const vec2 a = line[i - 1], b = line[i];
        // The product is zero or negative just when x lies between the two ends, whichever way the
        // line runs. Upright pieces would divide by zero. From (0, 0) to (2, 4), x = 0.5 is a
        // quarter of the way, so y = 1.
        if (a.x != b.x && (x - a.x) * (x - b.x) <= 0) return glm::mix(a.y, b.y, (x - a.x) / (b.x - a.x));
    }
    return std::abs(x - line.front().x) < std::abs(x - line.back().x) ? line.front().y : line.back().y;
}

}  // namespace

Surface DrawBand(const Band& band, int rows) {
    Surface drawing = Between(band.lower, band.upper, rows);
    if (band.upper.front().x > band.upper.back().x) Flip(drawing);
    return drawing;
}

Surface DrawStroke(const std::vector<vec3>& points) {
    std::vector<vec2> left, right;
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next; an end stands in for the
        // neighbour it lacks.
        const vec2 along = glm::normalize(vec2(points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0]));
        const vec2 across = vec2(-along.y, along.x) * std::max(points[i].z, 0.0f) / 2.0f;
        left.push_back(vec2(points[i]) + across);
        right.push_back(vec2(points[i]) - across);
    }
    return Between(right, left, 1);
}

Surface DrawSpot(vec2 centre, vec2 radius, int sides, int rows, vec4 inner, vec4 outer) {
    Grid grid(rows + 1);
    for (int row = 0; row <= rows; ++row) {
        const float reach = static_cast<float>(row) / rows;
        for (int side = 0; side <= sides; ++side) {
            // The modulo brings the last column back to angle 0 exactly, so the ring closes
            // without a rounding gap.
            const float angle = glm::two_pi<float>() * (side % sides) / sides;
            grid[row].push_back({.position = vec3(centre + vec2(std::sin(angle), std::cos(angle)) * radius * reach, 0),
                                 .color = glm::mix(inner, outer, reach * reach)});
        }
    }
    return Triangulate(grid);
}

void Confine(Surface& drawing, const Band& band) {
    ForEachCorner(drawing, [&](Corner& corner) {
        vec3& point = corner.position;
        point.y = std::min(std::max(point.y, HeightAt(band.lower, point.x)), HeightAt(band.upper, point.x));
    });
}

bool LayOnto(Surface& drawing, const Surface& target, glm::quat view, float lift) {
    const vec3 towardsViewer = view * vec3(0, 0, 1);
    float start = 0;
    // Rays start 0.01 in front of the target's corner nearest the viewer, so no part of the target
    // lies behind their origin.
    for (const Triangle& triangle : target)
        for (const Corner& corner : triangle.corners)
            start = std::max(start, glm::dot(corner.position, towardsViewer) + 0.01f);

    for (Triangle& triangle : drawing) {
        for (Corner& corner : triangle.corners) {
            const auto hit = Raycast(target, view * vec3(vec2(corner.position), start), -towardsViewer);
            // Corners laid before the miss stay moved, so after false the drawing is partly flat
            // and partly projected.
            if (!hit) return false;
            corner.position = hit->point.position + hit->point.normal * lift;
            corner.normal = hit->point.normal;
            // A triangle has one binding but three hits; the last corner's hit decides.
            triangle.binding = hit->triangle->binding;
            triangle.mirrored = hit->triangle->mirrored;
        }
    }
    return true;
}

}  // namespace Bake::Models
