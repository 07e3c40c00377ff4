#pragma once

namespace Bake {

class Plan;

/// Turns each `Name.model.yaml` into `Name.glb`.
void PlanModels(Plan& plan);

}  // namespace Bake
