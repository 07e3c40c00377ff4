#pragma once

namespace Bake {

class Plan;

/// Copies what the game reads as it is authored: shaders, and YAML files that have no kind in their name.
void PlanCopies(Plan& plan);

}  // namespace Bake
