#pragma once

namespace Bake {

class Plan;

/// Synthesises each `.sound.yaml` recipe (see docs/sound.md).
void PlanEffects(Plan& plan);

}  // namespace Bake
