#pragma once

#include "tools/bake/scenery/terrain.h"

namespace Bake::Scenery {

/// Everything that stands still, sorted by how it gets its light.
struct Landscape {
    Surface land;  ///< With the drowned part.
    Surface water;
    Surface cover;    ///< Grass and flowers, which take the light of the ground below them and cast no shadow.
    Surface objects;  ///< Each triangle has a patch of the lightmap.
};

/// Sets out the peaks, the fixtures and the scattered things of a `scenery` section.
Landscape BuildLandscape(const Node& scenery, const Terrain& terrain, const Description& description);

}  // namespace Bake::Scenery
