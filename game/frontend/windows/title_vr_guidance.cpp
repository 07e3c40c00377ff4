/*
 * Shows the guidance between the title and play. The window base drives it: opening only waits a
 * frame, and moving on requests the playing scene instead of showing another window. The selector
 * below holds no behaviour here, only the names under which its references are described.
 */
#include "game/frontend/windows/title_vr_guidance.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/pause_manager.h"
#include "game/frontend/shortcuts.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen {

using namespace Engine;

void TitleVRGuidance::Describe(Fields& fields) {
    TitleWindowBase::Describe(fields);
    fields("vrCautionForSwitch", vrCautionForSwitch);
    fields("cardboardVRGuidance", cardboardVRGuidance);
}

void TitleVRGuidance::Update() {
    TitleWindowBase::Update();
    // The pause manager is driven from here only while no playing scene controller exists; once
    // there is one, this window leaves it alone.
    if (!PlayingSceneController::Instance()) EngineLibrary::PauseManager::Instance()->OnUpdate();
}

Routine TitleVRGuidance::StartOnEnableCoroutine() {
    co_await NextFrame();
}

Routine TitleVRGuidance::StartChangeNextWindowCoroutine() {
    // The request goes out one frame after the change begins, not within the call that starts it.
    co_await NextFrame();
    Frontend::RequestPlayingScene();
}

void VRGuidanceSelector::Describe(Fields& fields) {
    fields("vrGuidanceAnimator", vrGuidanceAnimator);
    fields("switchAnimatorController", switchAnimatorController);
    fields("vrKitIconImage", vrKitIconImage);
    fields("bodyIconImage", bodyIconImage);
    fields("switchVRKitIcon", switchVRKitIcon);
    fields("switchBodyIcon", switchBodyIcon);
    fields("vrGuidanceText", vrGuidanceText);
    fields("switchVRGuidanceTextID", switchVRGuidanceTextID);
}

}  // namespace Corvalen
