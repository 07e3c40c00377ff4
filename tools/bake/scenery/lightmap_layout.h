#pragma once

#include "tools/bake/scenery/landscape.h"

namespace Bake::Scenery {

/// The point of a surface that one texel of the lightmap stands for.
struct Texel {
    vec3 position{0};
    vec3 normal{0};  ///< Zero for a texel that nothing uses.

    bool IsUsed() const { return normal != vec3(0); }
};

/// A lightmap's arrangement, bottom row first. Its lowest square is a map of the ground, magnified about the origin;
/// above that every triangle of the objects has a patch, which is finer the nearer it is to the origin.
struct LightmapLayout {
    int width = 0;
    int height = 0;
    std::vector<Texel> texels;

    std::size_t GroundTexels() const { return static_cast<std::size_t>(width) * width; }
};

/// Also gives every corner of the landscape its lightmap coordinates. Triangles of any material but
/// `fineMaterial` are taken to be lit at their corners, and get no texels between them.
LightmapLayout LayOutLightmap(Landscape& landscape, const Terrain& terrain, int width, std::string_view fineMaterial);

}  // namespace Bake::Scenery
