#pragma once

#include "tools/bake/models/surface.h"

// Flat drawings in x and y, facing +z, and the step that lays them onto a surface.
namespace Bake::Models {

/// The area between two lines of equally many points that run the same way in x.
struct Band {
    std::vector<vec2> upper;
    std::vector<vec2> lower;
};

Surface DrawBand(const Band& band, int rows);

/// A line through points of x, y and width.
Surface DrawStroke(const std::vector<vec3>& points);

/// An ellipse whose colour runs from `inner` at the centre to `outer` at the rim.
Surface DrawSpot(vec2 centre, vec2 radius, int sides, int rows, vec4 inner, vec4 outer);

/// Squeezes what lies outside the band onto its edge, as the lids hide an iris.
void Confine(Surface& drawing, const Band& band);

/// Projects the drawing along its -z, turned by `view`, onto `target` and raises it by `lift`. It takes the target's
/// normals, so it is lit as if painted on, and its binding. False when part of the drawing misses the target.
bool LayOnto(Surface& drawing, const Surface& target, glm::quat view, float lift);

}  // namespace Bake::Models
