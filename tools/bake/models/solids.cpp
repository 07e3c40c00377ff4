/*
 * Builds the basic solids as triangles, mostly by filling grids of corners and passing them to
 * Triangulate. Build is the core for lofts: it refines the rings into sections, gives each a
 * heading and a front, and places a row of corners around it. Ellipsoid is a loft with computed
 * rings, RoundedBox joins six grids, and Extrude cuts its faces into ears and adds a wall. The
 * order of corners and rows decides which side is the front, so it must be kept when a grid is
 * changed. Normals are left at their defaults.
 */
#include "tools/bake/models/solids.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/bake/models/spline.h"
#include "tools/bake/models/vectors.h"

namespace Bake::Models {
namespace {

std::vector<Ring> Sections(const Loft& loft) {
    std::vector<vec3> centres;
    std::vector<vec2> radii;
    // A span counts the change in side radius as well as the distance, so rings that share a
    // centre still have a length between them. A move of 3 with a radius change of 4 gives 5.
    std::vector<float> spans;
    for (const Ring& ring : loft.rings) {
        if (!centres.empty())
            spans.push_back(std::hypot(glm::distance(centres.back(), ring.centre), radii.back().x - ring.radius.x));
        centres.push_back(ring.centre);
        radii.push_back(ring.radius);
    }
    // Both curves use the same spans, which keeps radii and centres in step.
    centres = Subdivide(centres, loft.steps, spans);
    radii = Subdivide(radii, loft.steps, spans);

    std::vector<Ring> sections;
    for (size_t i = 0; i < centres.size(); ++i) {
        // Three rings in 4 steps give 9 sections. Section 6 is ring 1, step 2, halfway to ring 2.
        // The last, section 8, is ring 2 at step 0, so the blend never reads past the last ring.
        const size_t ring = i / loft.steps, step = i % loft.steps;
        vec4 color = loft.rings[ring].color;
        if (loft.blendColors && step > 0)
            color = glm::mix(color, loft.rings[ring + 1].color, static_cast<float>(step) / loft.steps);
        // The curve can dip below zero between rings, which would turn the section inside out.
        sections.push_back({centres[i], glm::max(radii[i], 0.0f), color});
    }
    return sections;
}

/// The path's direction at a section, looking past neighbours that share its centre.
vec3 Heading(const std::vector<Ring>& sections, int index) {
    vec3 sum(0);
    // Looks back and ahead. The backward offset is negated by `way`, so both directions point
    // along the path and their sum is the mean at a bend. If nothing is found or they cancel out,
    // the heading is +y.
    for (int way : {-1, 1}) {
        for (int i = index + way; i >= 0 && i < std::ssize(sections); i += way) {
            const vec3 offset = sections[i].centre - sections[index].centre;
            if (glm::length(offset) < 1e-6f) continue;
            sum += glm::normalize(offset) * static_cast<float>(way);
            break;
        }
    }
    return glm::length(sum) > 1e-4f ? glm::normalize(sum) : vec3(0, 1, 0);
}

/// A point of the unit section, as (side, front).
vec2 SectionPoint(const Loft& loft, int side, float twist) {
    const bool closed = loft.arc.y - loft.arc.x >= 360;
    // The last corner of a closed section repeats the first exactly. Computing it at 360 degrees
    // would leave a tiny gap, and with an odd number of sides it would get the wrong rib.
    if (closed) side %= loft.sides;
    const float angle = glm::radians(glm::mix(loft.arc.x, loft.arc.y, static_cast<float>(side) / loft.sides) + twist);
    const vec2 round(std::sin(angle), std::cos(angle));
    // Scales the point so that |x|^n + |y|^n = 1, with n the squareness. For n = 2 the sum is
    // already 1. For n = 1 at 45 degrees, (0.707, 0.707) sums to 1.414 and becomes (0.5, 0.5), on
    // the diamond.
    const vec2 powers = glm::pow(glm::abs(round), vec2(loft.squareness));
    return round * std::pow(powers.x + powers.y, -1 / loft.squareness) * (side % 2 ? 1 - loft.ribs : 1);
}

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<std::array<size_t, 3>> Ears(const std::vector<vec2>& outline) {
    std::vector<size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto earAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // An ear can be cut when its corner bulges outwards and no other remaining point lies in it or
    // on its edges.
    const auto isFree = [&](const std::array<size_t, 3>& ear) {
        const vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        return Cross(b - a, c - a) > 0 && std::ranges::none_of(left, [&](size_t other) {
                   const vec2 p = outline[other];
                   return std::ranges::count(ear, other) == 0 && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };
    std::vector<std::array<size_t, 3>> ears;
    while (left.size() >= 3) {
        // If no ear is free, the search stops at the last point and cuts there, so the loop always
        // ends, after n - 2 triangles for n points.
        size_t i = 0;
        while (i + 1 < left.size() && !isFree(earAt(i))) ++i;
        ears.push_back(earAt(i));
        left.erase(left.begin() + static_cast<ptrdiff_t>(i));
    }
    return ears;
}

std::vector<vec2> Inset(const std::vector<vec2>& outline, float distance) {
    std::vector<vec2> inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const vec2 in = glm::normalize(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const vec2 out = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        // Moves a corner so that both its edges shift by `distance`: at a right angle the sum of
        // the directions is divided by 1, giving a step of `distance` along each edge. The floor
        // of 0.3 limits how far sharp corners travel. Inwards is to the left, so the outline must
        // be anticlockwise.
        const vec2 along = (in + out) / std::max(1 + glm::dot(in, out), 0.3f);
        inset.push_back(outline[i] + vec2(-along.y, along.x) * distance);
    }
    return inset;
}

}  // namespace

Surface Build(const Loft& loft) {
    const std::vector<Ring> sections = Sections(loft);
    const int count = static_cast<int>(sections.size());
    Grid grid;
    vec3 front = loft.front;
    for (int i = 0; i < count; ++i) {
        const Ring& section = sections[i];
        const vec3 heading = loft.axis ? glm::normalize(*loft.axis) : Heading(sections, i);
        // Each section starts from the front of the one before, so the skin does not spin suddenly
        // where the path bends.
        front = SquareTo(heading, loft.away ? section.centre - *loft.away : front);
        const vec3 side = glm::cross(heading, front);
        auto& row = grid.emplace_back();
        for (int j = 0; j <= loft.sides; ++j) {
            // The twist grows evenly: 90 degrees over 4 sections gives 0, 30, 60 and 90.
            const vec2 point = SectionPoint(loft, j, loft.twist * i / (count - 1)) * section.radius;
            row.push_back({.position = section.centre + side * point.x + front * point.y, .color = section.color});
        }
    }
    if (loft.caps) {
        // A lid is a row of corners all at the end's centre, which makes the grid close like a
        // fan.
        const auto lid = [&](const Ring& end) {
            return std::vector<Corner>(loft.sides + 1, {.position = end.centre, .color = end.color});
        };
        grid.insert(grid.begin(), lid(sections.front()));
        grid.push_back(lid(sections.back()));
    }
    Surface surface = Triangulate(grid);
    // Gives each strip the colour of the row it starts from, so colours change sharply at a ring
    // instead of fading across the strip.
    if (!loft.blendColors)
        for (Triangle& triangle : surface)
            for (Corner& corner : triangle.corners) corner.color = grid[triangle.cell.y][0].color;

    // Sections about a fixed axis may be listed in either direction.
    if (loft.axis) {
        // Only the sign matters. Rings of radius 1 listed from y = 1 down to y = 0 give -1 * (1 +
        // 1) = -2, so the surface is flipped.
        float volume = 0;
        for (int i = 1; i < count; ++i) {
            const vec2 a = sections[i - 1].radius, b = sections[i].radius;
            volume += glm::dot(sections[i].centre - sections[i - 1].centre, *loft.axis) * (a.x * a.y + b.x * b.y);
        }
        if (volume < 0) Flip(surface);
    }
    return surface;
}

Surface Ellipsoid(vec3 radius, int sides, int rows) {
    Loft loft;
    loft.sides = sides;
    loft.axis = vec3(0, 1, 0);
    for (int row = 0; row <= rows; ++row) {
        const float angle = glm::pi<float>() * row / rows;
        // The sine of a rounded pi is not quite 0, so the last ring is closed explicitly.
        const float width = row == rows ? 0 : std::sin(angle);
        loft.rings.push_back(
            {.centre = {0, -std::cos(angle) * radius.y, 0}, .radius = vec2(radius.x, radius.z) * width});
    }
    return Build(loft);
}

Surface RoundedBox(vec3 size, float round, int steps) {
    const vec3 half = size / 2.0f;
    // Rounding cannot exceed half the shortest side: a size of (2, 2, 1) limits it to 0.5.
    round = std::min({round, half.x, half.y, half.z});
    if (round <= 0) steps = 0;
    // Across a face: which edge a line of the grid belongs to, and how far it leans over that edge.
    std::vector<vec2> lines;
    // Tangents of equal angles give facets of equal turn. Each face reaches 45 degrees over its
    // edges, where it meets its neighbour. One step gives the lines (-1, -1), (-1, 0), (1, 0) and
    // (1, 1).
    for (int i = steps; i >= 0; --i) lines.emplace_back(-1, -std::tan(glm::radians(45.0f) * i / std::max(steps, 1)));
    for (int i = steps; i >= 0; --i) lines.push_back(-lines[i]);

    Surface surface;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            // Swapping u and v with the sign keeps u cross v pointing outwards: y and z for +x, z
            // and y for -x.
            const int u = (axis + (sign > 0 ? 1 : 2)) % 3, v = 3 - axis - u;
            Grid grid;
            for (vec2 rowLine : lines) {
                auto& row = grid.emplace_back();
                for (vec2 columnLine : lines) {
                    vec3 corner(sign), lean(sign);
                    corner[u] = columnLine.x, corner[v] = rowLine.x;
                    lean[u] = columnLine.y, lean[v] = rowLine.y;
                    // Starts at the corner of a box shrunk by `round` and goes `round` along the
                    // lean. For size 2 and rounding 0.2, the flat part lies at 0.8 + 0.2 = 1.
                    row.push_back({.position = corner * (half - round) + glm::normalize(lean) * round});
                }
            }
            Append(surface, Triangulate(grid));
        }
    }
    return surface;
}

Surface Extrude(std::vector<vec2> outline, float depth, float bevel) {
    // Twice the signed area, negative for a clockwise outline. Ears and Inset both rely on the
    // anticlockwise order made here.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    const std::vector<vec2> face = bevel > 0 ? Inset(outline, bevel) : outline;
    const float z = depth / 2;

    Surface surface;
    for (const auto& ear : Ears(face)) {
        Triangle& triangle = surface.emplace_back();
        for (int i = 0; i < 3; ++i) triangle.corners[i] = {.position = vec3(face[ear[i]], z), .uv = face[ear[i]]};
    }
    if (depth <= 0) return surface;

    Surface back = surface;
    // Mirrors the front face in z. Transform also reverses its triangles, so the copy faces -z.
    Transform(back, glm::mat4(glm::mat3(1, 0, 0, 0, 1, 0, 0, 0, -1)));
    Append(surface, back);

    Grid wall;
    const auto addLoop = [&](const std::vector<vec2>& loop, float height) {
        auto& row = wall.emplace_back();
        // Repeats the first point at the end to close the wall.
        for (size_t i = 0; i <= loop.size(); ++i) row.push_back({.position = vec3(loop[i % loop.size()], height)});
    };
    addLoop(face, -z);
    if (bevel > 0) {
        // A bevel deeper than half the depth stops at the middle: depth 0.1 and bevel 0.08 put
        // both outline loops at height 0.
        addLoop(outline, std::min(bevel - z, 0.0f));
        addLoop(outline, std::max(z - bevel, 0.0f));
    }
    addLoop(face, z);
    Append(surface, Triangulate(wall));
    return surface;
}

Surface Sheet(const std::vector<std::vector<vec3>>& net, glm::ivec2 steps) {
    std::vector<std::vector<vec3>> rows;
    // Curves along the rows first, then down each column of the result. Two rows of 3 points with
    // steps (4, 2) become 3 rows of 9.
    for (const auto& row : net) rows.push_back(Subdivide(row, steps.x));
    Grid grid;
    for (size_t x = 0; x < rows.front().size(); ++x) {
        std::vector<vec3> column;
        for (const auto& row : rows) column.push_back(row[x]);
        column = Subdivide(column, steps.y);
        grid.resize(column.size());
        for (size_t y = 0; y < column.size(); ++y) grid[y].push_back({.position = column[y]});
    }
    return Triangulate(grid);
}

}  // namespace Bake::Models
