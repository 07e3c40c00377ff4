/*
 * Rewrites a gaze target's decision time and reticle icon, each only if its flag is set.
 */
#include "game/timeline/flow/change_gazed_at_info.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void ChangeGazedAtInfoParameter::Describe(Fields& fields) {
    fields("isChangeReticleIcon", isChangeReticleIcon);
    fields("iconType", iconType);
    fields("isChangeGazeDecisionTime", isChangeGazeDecisionTime);
    fields("gazeDecisionTime", gazeDecisionTime);
}

void ChangeGazedAtInfoBehaviour::Act(Playable&) {
    const ModelController::GazedAtInfo* info = bound ? bound->GetGazedAtInfo() : nullptr;
    if (!info) return;
    // Both values are passed every time, so one without its flag is read from the present info and
    // written back: with only the icon flag set, the old time stays.
    bound->SetGazedAtInfo(parameter->isChangeGazeDecisionTime ? parameter->gazeDecisionTime : info->GazeDecisionTime(),
                          parameter->isChangeReticleIcon ? parameter->iconType : info->IconType());
}

}  // namespace Corvalen::TimelineAction
