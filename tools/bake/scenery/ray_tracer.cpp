/*
 * Builds a tree of boxes over a surface's triangles once and then answers ray queries by walking
 * it. The constructor turns each triangle into a face, and `Split` reorders the faces in place
 * while it appends boxes, so the faces of a leaf are a contiguous run. `Cast` goes through the
 * boxes by index, and `Nearest` and `Any` differ only in whether it stops at the first face that
 * it strikes.
 */
#include "tools/bake/scenery/ray_tracer.h"

#include <algorithm>
#include <limits>
#include <span>

namespace Bake::Scenery {
namespace {

constexpr int LeafSize = 4;
constexpr float Huge = std::numeric_limits<float>::max();

// Starts inside out, so the first point added sets both ends.
struct Extent {
    vec3 low{Huge}, high{-Huge};

    void Add(vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
};

}  // namespace

RayTracer::RayTracer(const Surface& surface) {
    for (const Triangle& triangle : surface) {
        const auto& [a, b, c] = triangle.corners;
        faces.push_back(
            {a.position, b.position - a.position, c.position - a.position, (a.color + b.color + c.color) / 3.0f});
    }
    if (!faces.empty()) Split(0, static_cast<int>(faces.size()));
}

void RayTracer::Split(int first, int count) {
    const std::span<Face> range(&faces[first], count);
    Extent whole, centres;
    for (const Face& face : range) {
        for (const vec3 offset : {vec3(0), face.edge1, face.edge2}) whole.Add(face.corner + offset);
        centres.Add(face.Centre());
    }
    // An index rather than a reference, as the recursive calls append to `boxes` and may move its
    // storage.
    const std::size_t index = boxes.size();
    // The margin gives flat boxes some thickness. Inner boxes hold no faces, so the face loop in
    // `Cast` passes over them.
    boxes.push_back({whole.low - 1e-4f, whole.high + 1e-4f, 0, first, count <= LeafSize ? count : 0});
    if (count > LeafSize) {
        // Halving the space rather than the count keeps the huge far triangles out of the boxes of the small near ones.
        const vec3 size = centres.high - centres.low;
        const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
        const float middle = centres.low[axis] + size[axis] / 2;
        const auto upper =
            std::ranges::partition(range, [&](const Face& face) { return face.Centre()[axis] < middle; });
        int lower = count - static_cast<int>(upper.size());
        // If all centres coincide, none lies below the middle; dividing by count instead keeps the
        // recursion finite.
        if (lower == 0 || lower == count) lower = count / 2;
        Split(first, lower);
        Split(first + lower, count - lower);
    }
    // Set once both halves are in, so it points past the whole subtree; for a leaf that is simply
    // the following box.
    boxes[index].next = static_cast<int>(boxes.size());
}

inline float RayTracer::Face::DistanceAlong(vec3 origin, vec3 direction) const {
    const vec3 across = glm::cross(direction, edge2), offset = origin - corner;
    const float scale = 1 / glm::dot(edge1, across);
    const float u = glm::dot(offset, across) * scale;
    // Negated so that the NaN a ray parallel to the face can give also counts as a miss.
    if (!(u >= 0 && u <= 1)) return -1;
    const vec3 turned = glm::cross(offset, edge1);
    const float v = glm::dot(direction, turned) * scale;
    return v >= 0 && u + v <= 1 ? glm::dot(edge2, turned) * scale : -1;
}

std::optional<RayTracer::Hit> RayTracer::Cast(vec3 origin, vec3 direction, float reach, bool stopsAtFirst) const {
    // The tiny addition keeps a zero component from becoming infinite, which could give NaN at a
    // box's side.
    const vec3 inverse = 1.0f / (direction + 1e-12f);
    std::optional<Hit> hit;
    for (int index = 0, end = static_cast<int>(boxes.size()); index < end;) {
        const Box& box = boxes[index];
        const vec3 a = (box.low - origin) * inverse, b = (box.high - origin) * inverse;
        const float enter =
            std::max(std::max(std::min(a.x, b.x), std::min(a.y, b.y)), std::max(std::min(a.z, b.z), 0.0f));
        const float leave =
            std::min(std::min(std::max(a.x, b.x), std::max(a.y, b.y)), std::min(std::max(a.z, b.z), reach));
        if (enter > leave) {
            index = box.next;
            continue;
        }
        for (int i = box.firstFace; i < box.firstFace + box.faceCount; ++i) {
            const float distance = faces[i].DistanceAlong(origin, direction);
            if (distance <= 0 || distance >= reach) continue;
            // Shortening `reach` rules out everything farther away, so the last hit kept is the
            // nearest.
            hit = Hit{reach = distance, faces[i].color};
            if (stopsAtFirst) return hit;
        }
        ++index;
    }
    return hit;
}

std::optional<RayTracer::Hit> RayTracer::Nearest(vec3 origin, vec3 direction, float reach) const {
    return Cast(origin, direction, reach, false);
}

std::optional<RayTracer::Hit> RayTracer::Any(vec3 origin, vec3 direction, float reach) const {
    return Cast(origin, direction, reach, true);
}

}  // namespace Bake::Scenery
