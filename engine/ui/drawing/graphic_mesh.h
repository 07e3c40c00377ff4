#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Engine {

class Material;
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
    AssetRef<Texture> texture;    ///< Empty for plain colour.
    AssetRef<Material> material;  ///< Empty for the standard one.
    bool isDistanceField = false;

    bool operator==(const Paint&) const = default;
};

/// A graphic's shape in its own space, without its colour.
struct GraphicMesh {
    std::vector<Patch> patches;
    Paint paint;
    /// For a distance field: the values at which the face and the outline end.
    Vector2 thresholds{0.5f};
    Color outlineColor = Color::Clear;
    /// Counts the times it has been built.
    std::uint32_t version = 0;

    void Add(const Patch& patch) {
        if (patch.count >= 3) patches.push_back(patch);
    }
};

}  // namespace Engine
