/*
 * Carries out a gaze decision on a pause window button. With a `uiButton` set, it makes that the
 * current button of the pause menu, if there is one, then plays its animations; otherwise it runs
 * the `onDecision` callbacks.
 */
#include "game/playing/pause/pause_window_action_component.h"

#include "game/core/pause_manager.h"
#include "game/gaze/targets/gazed_at_object_action.h"
#include "game/playing/pause/pause_menu_window.h"

namespace Corvalen::ModelController {

using namespace Engine;

void PauseWindowActionComponent::Initialize(Ref<GameObject> target) {
    actionObject = target->GetComponent<GazedAtObjectAction>();
}

Routine PauseWindowActionComponent::StartDecisionActionCoroutine() {
    if (!uiButton) {
        for (const auto& callback : onDecision) callback();
        co_return;
    }
    if (const auto menu = EngineLibrary::PauseManager::Instance()->GetPauseMenuWindow())
        menu->ChangeCurrentButton(uiButton);
    uiButton->PlaySelectAnim();
    co_await uiButton->PlayPushedAnimCoroutine(true);
}

}  // namespace Corvalen::ModelController
