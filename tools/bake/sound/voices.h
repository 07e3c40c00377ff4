#pragma once

namespace Bake {

class Plan;

/// Speaks every text that has a `voice` key into "Audio/Voice/<key>", as the cast file says (see docs/sound.md).
void PlanVoices(Plan& plan);

}  // namespace Bake
