#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Bake::Models {

using glm::vec2;
using glm::vec3;
using glm::vec4;

struct Corner {
    vec3 position{0};
    vec3 normal{0, 1, 0};
    vec4 color{1};
    vec2 uv{0};
    vec2 lightmapUv{0};
};

/// Which bones move a triangle: each bone of the chain takes over from the one before it around its joint.
struct Binding {
    std::vector<std::string> chain;
    float blend = 0.03f;  ///< Metres to either side of a joint over which the weights change.
    /// When set, every bone takes this share from the one before it, wherever the vertex lies.
    std::optional<float> share;
};

/// Its front is the side that cross(b - a, c - a) points to.
struct Triangle {
    std::array<Corner, 3> corners;
    glm::ivec2 cell{0};  ///< Column and row in the grid it came from.
    std::string material;
    std::shared_ptr<const Binding> binding;
    bool mirrored = false;  ///< Its binding means the bones of the other side.

    /// Unit length, or zero for a triangle without area.
    vec3 Normal() const;
};

/// Loose triangles in the game's space. Equal corners are merged only when a model is written, so two surfaces built
/// from the same description with different numbers always match corner for corner.
using Surface = std::vector<Triangle>;

/// Rows of equally many corners. Seen from the front, the direction along a row crossed with that of the rows is
/// the normal.
using Grid = std::vector<std::vector<Corner>>;

struct SurfaceHit {
    const Triangle* triangle;
    Corner point;  ///< Interpolated from the triangle's corners.
};

/// Degrees, applied as the engine does: z, then x, then y.
glm::quat Rotation(vec3 euler);

/// Repeatable noise from -1 to 1 on each axis; equal for equal positions.
vec3 Noise(vec3 position, uint32_t seed);

/// Two triangles for each cell; texture coordinates run from 0 to 1 over the grid.
Surface Triangulate(const Grid& grid);

void Append(Surface& surface, const Surface& more);

/// Moves positions and normals. A mirroring matrix keeps the fronts outside.
void Transform(Surface& surface, const glm::mat4& matrix);

/// Turns every triangle inside out.
void Flip(Surface& surface);

/// Sets the normals: faces that meet at less than `creaseAngle` degrees are smoothed, so 0 gives facets.
void Shade(Surface& surface, float creaseAngle);

/// The nearest triangle along a ray, from either side.
std::optional<SurfaceHit> Raycast(const Surface& surface, vec3 origin, vec3 direction);

template <class Function>
void ForEachCorner(Surface& surface, Function&& function) {
    for (Triangle& triangle : surface)
        for (Corner& corner : triangle.corners) function(corner);
}

}  // namespace Bake::Models
