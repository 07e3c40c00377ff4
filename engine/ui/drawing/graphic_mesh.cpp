/*
 * Makes and cuts the textured polygons of graphics, and supplies the arithmetic of rectangles. A
 * patch starts as a quadrilateral and loses what lies beyond each cut, its texture coordinates
 * following the new corners. A mesh gathers the patches that still have three corners and widens
 * its bounds to hold them.
 */
#include "engine/ui/drawing/graphic_mesh.h"

namespace Engine {

Patch Patch::Quad(const Rect& area, const Rect& uv) {
    Patch patch{};
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        patch.corners[patch.count++] = {area.Min() + area.Size() * corner, uv.Min() + uv.Size() * corner};
    }
    return patch;
}

void Patch::Cut(Vector2 normal, float offset) {
    // The corners are overwritten while the old ones are still being read.
    const Patch whole = *this;
    count = 0;
    const auto keep = [&](const Corner& corner) {
        if (count < MaxCorners) corners[count++] = corner;
    };
    for (int i = 0; i < whole.count; ++i) {
        const Corner& from = whole.corners[i];
        const Corner& to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = glm::dot(normal, from.position) - offset;
        const float toDepth = glm::dot(normal, to.position) - offset;
        if (fromDepth >= 0) keep(from);
        // A corner exactly on the line gives 0 here and is kept once, by the test above.
        if (fromDepth * toDepth < 0) {
            // Cutting at x >= 1 an edge from x = 0 to 4 gives depths -1 and 3, so t is 0.25 and
            // the new corner lies at 1.
            const float t = fromDepth / (fromDepth - toDepth);
            keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
        }
    }
}

void Patch::Clip(const Rect& area) {
    Cut({1, 0}, area.x);
    Cut({0, 1}, area.y);
    // x <= max is written as -x >= -max, to fit `Cut`.
    Cut({-1, 0}, -area.Max().x);
    Cut({0, -1}, -area.Max().y);
}

void GraphicMesh::Clear() {
    patches.clear();
    paint = {};
    ink = {};
    ++version;
}

void GraphicMesh::Add(const Patch& patch) {
    if (patch.count < 3) return;
    // `Clear` leaves the old bounds, so the first patch starts them afresh.
    if (patches.empty()) bounds = RectBetween(patch.corners[0].position, patch.corners[0].position);
    for (int i = 0; i < patch.count; ++i) {
        bounds = Union(bounds, RectBetween(patch.corners[i].position, patch.corners[i].position));
    }
    patches.push_back(patch);
}

Rect RectBetween(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Rect Union(const Rect& a, const Rect& b) {
    return RectBetween(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    // The inner `max` stops a negative size: 0 to 2 and 5 to 7 give a width of 0 at 5.
    return RectBetween(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect common = Intersection(a, b);
    return common.width > 0 && common.height > 0;
}

}  // namespace Engine
