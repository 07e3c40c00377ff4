#pragma once

#include "tools/bake/models/surface.h"

// The basic shapes. None has normals yet: see Shade.
namespace Bake::Models {

struct Ring {
    vec3 centre{0};
    vec2 radius{0};  ///< To the side and to the front. Zero closes the loft in a tip.
    vec4 color{1};
};

/// A skin over elliptical sections that follow a path.
struct Loft {
    std::vector<Ring> rings;  ///< Two or more.
    int sides = 8;
    int steps = 1;             ///< Pieces from one ring to the next, along a smooth curve.
    vec3 front{0, 0, 1};       ///< Where the first section's front points; later ones follow the path's bends.
    std::optional<vec3> axis;  ///< Keeps every section square to this direction, not to the path.
    std::optional<vec3> away;  ///< Turns every section's front away from this point.
    vec2 arc{0, 360};          ///< Degrees from the front; less than a full turn leaves the loft open.
    float squareness = 2;      ///< 2 is an ellipse, more tends to a rectangle, 1 is a diamond.
    float ribs = 0;            ///< Share of the radius by which every second side is drawn in.
    float twist = 0;           ///< Degrees from the first section to the last.
    bool caps = false;         ///< Flat lids on both ends.
    bool blendColors = false;  ///< Otherwise a ring's colour holds until the next ring.
};

Surface Build(const Loft& loft);

Surface Ellipsoid(vec3 radius, int sides, int rows);

/// Centred on the origin, with edges of radius `round` in `steps` facets for each half of an edge.
Surface RoundedBox(vec3 size, float round, int steps);

/// An outline in x and y that does not cross itself, made `depth` thick about z = 0. Depth 0 gives one face towards +z.
Surface Extrude(std::vector<vec2> outline, float depth, float bevel);

/// Cloth through a net of points, with `steps` pieces from point to point.
Surface Sheet(const std::vector<std::vector<vec3>>& net, glm::ivec2 steps);

}  // namespace Bake::Models
