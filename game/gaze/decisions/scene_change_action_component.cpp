/*
 * Asks the playing scene's controller for a change of field, with authored fade times and colour,
 * as the outcome of a gaze decision. Initialize must run first, because the decision needs the
 * gaze target it finds.
 */
#include "game/gaze/decisions/scene_change_action_component.h"

#include "engine/assets/fields.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/project_define.h"
#include "game/gaze/targets/gazed_at_object_action.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::ModelController {

using namespace Engine;

void SceneChangeActionComponent::Describe(Fields& fields) {
    fields("nextSceneNo", nextSceneNo);
    fields("fadeoutTime", fadeoutTime);
    fields("waitTime", waitTime);
    fields("fadeinTime", fadeinTime);
    fields("color", color);
}

void SceneChangeActionComponent::Initialize(Ref<GameObject> target) {
    actionObject = target->GetComponent<GazedAtObjectAction>();
}

Routine SceneChangeActionComponent::StartDecisionActionCoroutine() {
    // This is set before the change is requested, so that the end of this decision does not bring
    // the pointer back.
    actionObject->SetIsActivePointerOnDecisionEnd(false);
    const Color fadeColor = Common::FadeManager::FixWhiteColor(color, BaseProjectDefine::WhiteColor);
    PlayingSceneController::Instance()->ChangeSceneField(nextSceneNo, fadeoutTime, waitTime, fadeinTime, fadeColor);
    // The routine lasts one frame beyond the request and does not itself wait for the fade times.
    co_await NextFrame();
}

}  // namespace Corvalen::ModelController
