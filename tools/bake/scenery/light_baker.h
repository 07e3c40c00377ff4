#pragma once

#include "tools/bake/pictures/picture.h"
#include "tools/bake/scenery/lightmap_layout.h"
#include "tools/bake/scenery/ray_tracer.h"

namespace Bake::Scenery {

/// The light of one time of day.
struct Lighting {
    vec3 skyColor{0}, equatorColor{0}, groundColor{0};
    vec3 toSun{0, 1, 0};
    vec3 sunColor{0};
    /// With a fire, the sun goes into the lightmap and the mask holds the fire's shadows; otherwise it holds the sun's.
    std::optional<vec3> fire;
};

struct BakedLight {
    Picture light;  ///< Half of the light, so that it can brighten too.
    Picture shadowMask;
};

/// Finds once how much of the sky each texel sees, and from that the lightmaps of any time of day.
class LightBaker {
public:
    LightBaker(const LightmapLayout& layout, const RayTracer& occluders);

    BakedLight Bake(const Lighting& lighting) const;

private:
    /// Smooths the ground, whose neighbouring texels share out the rays between them.
    template <class Value>
    void BlurGround(std::vector<Value>& values, std::initializer_list<float> kernel) const;
    /// The share of a light that arrives; `ray` gives the way to a point of it and the distance.
    template <class RayToLight>
    std::vector<float> Visibility(RayToLight ray) const;

    const LightmapLayout& layout;
    const RayTracer& occluders;
    /// For each texel: the colours of what surrounds it, weighted by their share of its view, and the open share.
    std::vector<vec4> surroundings;
};

}  // namespace Bake::Scenery
