#pragma once

namespace Bake {

class Plan;

/// Merges all texts into the asset "Data/TextData".
void PlanTextData(Plan& plan);

}  // namespace Bake
