#pragma once

namespace Bake {

class Plan;

/// Turns each `Name.scenery.yaml` into `Name.glb`, with a lightmap and a shadow mask for each of its times of day.
void PlanScenery(Plan& plan);

}  // namespace Bake
