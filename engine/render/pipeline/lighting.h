#pragma once

#include "engine/render/device.h"
#include "engine/scene/active_list.h"

namespace Engine {

class Light;

/// Writes the ambient light, the fog and the brightest of `lights` into `view`. Returns the sun, if there is one.
const Light* GatherLighting(ActiveList<Light>& lights, Gpu::ViewUniforms& view);

}  // namespace Engine
