#pragma once

namespace Bake {

class Plan;

/// `Name.atlas.yaml` gathers a folder of SVGs into a sprite atlas; every other `Name.svg` becomes a picture.
void PlanPictures(Plan& plan);

}  // namespace Bake
