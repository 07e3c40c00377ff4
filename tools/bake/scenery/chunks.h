#pragma once

#include "tools/bake/models/model.h"
#include "tools/bake/scenery/landscape.h"
#include "tools/bake/scenery/ray_tracer.h"

namespace Bake::Scenery {

/// The box that every camera stays within.
struct Stage {
    vec3 low{0}, high{0};

    /// False for a triangle that turns its back on all of it.
    bool Sees(const Triangle& triangle) const;
    /// True for a distant triangle that lies behind `occluders` from all over the stage.
    bool IsScreenedFrom(const Triangle& triangle, const RayTracer& occluders) const;
};

/// The lit landscape as meshes small enough to be culled: "Water", and sectors grouped under "Near" and "Far".
std::vector<Mesh> CutIntoChunks(const Landscape& landscape, const Terrain& terrain);

}  // namespace Bake::Scenery
