/*
 * Decides who drives the footprint highlight: the gaze, this component for a limited release, or
 * this component for good. Start hands a trail that is already active straight to the gaze;
 * otherwise Update runs the release once and then hands over. Camera mode comes before all of
 * these and keeps the highlight off.
 */
#include "game/gaze/highlights/footsteps_controller.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/gaze/highlights/gazed_at_change_material.h"
#include "game/gaze/targets/active_object_condition.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void FootstepsController::Describe(Fields& fields) {
    fields("moveTargetEvent", moveTargetEvent);
    fields("isAlwaysEnable", isAlwaysEnable);
    fields("activeObjectCondition", activeObjectCondition);
    fields("viewTimeOnRelease", viewTimeOnRelease);
}

void FootstepsController::Start() {
    if (isAlwaysEnable) return moveTargetEvent->ActiveMateriaParamter(true);

    // Must run before the active flag is read, since the condition may hide the object.
    if (activeObjectCondition) activeObjectCondition->Setup();
    startObjectActive = GetGameObject()->ActiveSelf();
    if (startObjectActive) HandOverToGaze();
}

void FootstepsController::Update() {
    if (const auto player = Visit::ThePlayer(); player && player->IsCameraMode()) {
        moveTargetEvent->ActiveMateriaParamter(false);
    } else if (isAlwaysEnable) {
        // Camera mode may have switched the rim off. Switching on restarts the fade, so it is done
        // only when needed.
        if (!moveTargetEvent->IsRimEnable()) moveTargetEvent->ActiveMateriaParamter(true);
        moveTargetEvent->UpdateMaterialParameter();
    } else if (isReleasePlaying) {
        ContinueRelease();
    } else if (!startObjectActive && !isReleaseFinish) {
        BeginRelease();
    }
}

void FootstepsController::BeginRelease() {
    isReleasePlaying = true;
    // Keeps a gaze that comes or goes from switching the highlight during the release.
    moveTargetEvent->SetIsGazedChangeMaterial(false);
    moveTargetEvent->ActiveMateriaParamter(true);
    if (Visit::Value(Visit::Keys::IsPlayTutorial) > 0 && Visit::Value(Visit::Keys::LakeGoToCount) == 0) {
        // From the next frame Update takes the always-on branch, so the timed release never
        // reaches its handover.
        isAlwaysEnable = true;
        moveTargetEvent->UpdateMaterialParameter();
    }
}

void FootstepsController::ContinueRelease() {
    currentViewTimeOnRelease += Time::DeltaTime();
    // With the default 4 seconds and a fade speed of 1.5, the fade time reaches 6, which is three
    // whole cycles in and out.
    if (currentViewTimeOnRelease < viewTimeOnRelease)
        moveTargetEvent->UpdateMaterialParameter();
    else
        HandOverToGaze();
}

void FootstepsController::HandOverToGaze() {
    moveTargetEvent->SetIsGazedChangeMaterial(true);
    moveTargetEvent->ActiveMateriaParamter(false);
    isReleasePlaying = false;
    // Keeps Update from beginning a second release.
    isReleaseFinish = true;
}

}  // namespace Corvalen::ModelController
