#pragma once

#include "tools/bake/models/description.h"
#include "tools/bake/models/surface.h"

namespace Bake::Scenery {

using namespace Models;

/// Smooth noise from -1 to 1, with features about one unit across.
float SmoothNoise(vec2 point, uint32_t seed);

/// The place of a position on the map: its x and z.
inline vec2 OnMap(vec3 position) {
    return {position.x, position.z};
}

/// Land round a lake (docs/scenery.md), in rings about the origin that widen with the distance.
class Terrain {
public:
    Terrain(const Node& node, const Description& description);

    float Radius() const { return radius; }
    float WaterLevel() const { return waterLevel; }
    /// Metres from the water's edge; negative in the lake.
    float ShoreDistance(vec2 point) const;
    float Height(vec2 point) const;
    /// From 0 on grass to 1 on sand and paths.
    float Bareness(vec2 point) const;

    /// With the lake's bed. Short of the facets in the distance, its vertex alpha is the bareness.
    const Surface& Land() const { return land; }
    /// Whether a triangle of the land lies too deep to be seen.
    bool IsDrowned(const Triangle& triangle) const;
    /// The surface of the lake. Its first texture coordinate is the depth.
    Surface Water() const;

private:
    struct Hill {
        vec2 centre;
        float radius, height;
    };
    /// A strip with round ends.
    struct Patch {
        vec2 from, to;
        float radius;
    };

    /// `farStep`, unless it is 0, is the share by which each ring beyond the facets' start is wider than the last.
    Surface BuildRings(float farStep) const;
    void BuildLand();
    Corner CornerAt(vec2 point) const;

    float radius = 300;
    int sectors = 64;
    float waterLevel = 0;
    float beachWidth = 4;
    float roughness = 0;
    float facetsFrom = 40;
    std::string landMaterial, farMaterial, waterMaterial;
    std::vector<vec2> shore;
    std::vector<vec2> profile;
    std::vector<Hill> hills;
    std::vector<Patch> barePatches;
    std::array<vec3, 3> grass{};
    vec3 sand{1};
    Surface land;
};

/// A faceted mountain with ridges and a cap of snow.
Surface BuildPeak(const Node& node, const Description& description);

}  // namespace Bake::Scenery
