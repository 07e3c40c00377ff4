#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Engine {

class Texture;

/// A textured convex polygon, its corners running clockwise.
struct Patch {
    struct Corner {
        Vector2 position;
        Vector2 uv;
    };
    /// A rectangle cut by a radial fill and then by the four sides of a mask.
    static constexpr int MaxCorners = 10;

    std::array<Corner, MaxCorners> corners;
    int count = 0;

    static Patch Quad(const Rect& area, const Rect& uv);
    /// Keeps the part where `dot(normal, position) >= offset`.
    void Cut(Vector2 normal, float offset);
    void Clip(const Rect& area);
};

/// What must agree for two graphics to be drawn in one go.
struct Paint {
    AssetRef<Texture> texture;  ///< Empty for plain colour.
    bool isDistanceField = false;
    bool isInFront = false;  ///< Drawn over the scenery.

    bool operator==(const Paint&) const = default;
};

/// How a distance field becomes a shape.
struct FieldInk {
    float valuePerTexel = 0;
    float faceEdge = 0.5f;  ///< The value at which the face ends.
    float outlineEdge = 0.5f;
    Color outlineColor = Color::Clear;
};

/// A graphic's shape in its own space, without its colour.
struct GraphicMesh {
    std::vector<Patch> patches;
    Rect bounds;
    Paint paint;
    FieldInk ink;
    /// Counts the times it has been cleared.
    std::uint32_t version = 0;

    void Clear();
    /// Leaves out a patch that has been cut away.
    void Add(const Patch& patch);
};

Rect RectBetween(Vector2 min, Vector2 max);
Rect Union(const Rect& a, const Rect& b);
/// Its width or height is 0 when the two do not overlap.
Rect Intersection(const Rect& a, const Rect& b);
bool Overlap(const Rect& a, const Rect& b);

}  // namespace Engine
