#pragma once

namespace Bake {

class Plan;

/// `Name.font.yaml` becomes, for each language, `Name_<language>.font` and its materials.
void PlanFonts(Plan& plan);

}  // namespace Bake
