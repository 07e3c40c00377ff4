#include "game/gaze/targets/gazed_at_object_action.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "game/core/project_define.h"
#include "game/gaze/visit.h"
#include "game/playing/pause/pause_window_action_component.h"

namespace Corvalen::ModelController {

using namespace Engine;

using Visit::ActionState;
using Visit::PlayerState;

namespace {

/// Unscaled seconds for the decision sound to ring out.
constexpr float DecisionSeTime = 0.4f;

IDecisionActionComponent* DecisionOf(ObjectAction* action) { return action ? action->Decision() : nullptr; }

}  // namespace

void GazedAtObjectAction::Describe(Fields& fields) {
    GazedAtBaseAction::Describe(fields);
    fields("actionList", actionList);
    fields("cameraActionList", cameraActionList);
}

void GazedAtObjectAction::Start() {
    GazedAtBaseAction::Start();
    if (const auto field = Visit::TheField(); field && !IsPauseEvent()) field->GazedEventList().emplace_back(this);
    SetActionAll();
}

void GazedAtObjectAction::SetActionAll() {
    currentAction = FindAction(actionList);
    GetGazedAtInfo()->SetIsActionTarget(SetAction(currentAction));
    currentCameraAction = FindAction(cameraActionList);
    GetGazedAtInfo()->SetIsCameraTarget(SetAction(currentCameraAction));
    if (const auto field = Visit::TheField()) field->PlayConditionActionAll();
}

ObjectAction* GazedAtObjectAction::FindAction(std::vector<ObjectAction>& list) {
    const auto found = std::ranges::find_if(list, &ObjectAction::CanAction);
    return found == list.end() ? nullptr : &*found;
}

bool GazedAtObjectAction::SetAction(ObjectAction* action) {
    if (!action) return false;
    if (action->IsOverrideIconType()) GetGazedAtInfo()->SetIconType(action->OverrideIconType());
    if (const auto& gazedAt = action->GazedAtScriptComponent()) gazedAt->Initialize(GetGameObject());
    IDecisionActionComponent* const component = action->Decision();
    if (component) component->Initialize(GetGameObject());
    return component != nullptr;
}

void GazedAtObjectAction::OnGazedAtAction(bool gazed) {
    const bool isCamera = player->PlayerState() == PlayerState::CameraMode;
    const ObjectAction* const action = isCamera ? currentCameraAction : currentAction;
    if (!action || !action->GazedAtScriptComponent()) return;
    action->GazedAtScriptComponent()->OnGazedAtAction(gazed);

    const ActionState state = player->ActionState();
    if (isCamera) {
        if (state != ActionState::CameraDecision && state != ActionState::TimelinePause)
            player->SetActionState(gazed ? ActionState::CameraGazed : ActionState::Decision, false);
    } else if (state != ActionState::Decision) {
        player->SetActionState(gazed ? ActionState::Gazed : ActionState::None, false);
    }
}

Routine GazedAtObjectAction::StartDecisionActionCoroutine() {
    return player->PlayerState() == PlayerState::CameraMode ? CameraDecisionCoroutine() : NormalDecisionCoroutine();
}

Routine GazedAtObjectAction::NormalDecisionCoroutine() {
    const bool setsState = !IsPauseWindowDecision();
    if (setsState) player->SetActionState(ActionState::Decision, false);
    if (!Visit::IsPaused() && player->ActionState() != ActionState::Choice) co_await PlayDecisionSe();
    co_await WaitDefaultAnimationFor(currentAction);
    co_await CarryOut(currentAction);
    if (setsState && player->ActionState() != ActionState::TimelinePause)
        player->SetActionState(ActionState::None, false);
    ChooseActionsInField();
}

Routine GazedAtObjectAction::CameraDecisionCoroutine() {
    if (DecisionOf(currentCameraAction)) {
        const bool setsState = !IsPauseWindowDecision();
        if (IsSeatedTalk()) co_await PlayDecisionSe();
        if (player->ActionState() != ActionState::TimelinePause) co_await WaitDefaultAnimationFor(currentCameraAction);
        if (setsState) player->SetActionState(ActionState::CameraDecision, false);
        co_await CarryOut(currentCameraAction);
        if (setsState && player->ActionState() != ActionState::TimelinePause)
            player->SetActionState(ActionState::Decision, false);
    }
    ChooseActionsInField();
}

Routine GazedAtObjectAction::ForceStartDecisionActionCoroutine() {
    co_await WaitUntil([this] { return GetGazedAtInfo() != nullptr; });
    SetNowState(State::Action);
    player->SetReceiveGazeReticlePointer(false);
    const bool setsState = !IsPauseWindowDecision();
    if (setsState) player->SetActionState(ActionState::Decision, true);
    co_await CarryOut(currentAction);
    SetNowState(State::Wait);
    if (setsState) player->SetActionState(ActionState::None, true);
    ChooseActionsInField();
}

Routine GazedAtObjectAction::CarryOut(ObjectAction* action) {
    if (IDecisionActionComponent* const component = DecisionOf(action))
        co_await component->StartDecisionActionCoroutine();
    else
        co_await NextFrame();
    co_await WaitWhile([this] { return player->PlayerState() == PlayerState::EventMode; });
}

Routine GazedAtObjectAction::PlayDecisionSe() {
    Visit::PlaySystemSound(BaseProjectDefine::GazeDecisionSEPath);
    co_await WaitForUnscaledSeconds(DecisionSeTime);
}

Routine GazedAtObjectAction::WaitDefaultAnimationFor(ObjectAction* action) {
    const auto* const timeline = dynamic_cast<TimelineActionComponent*>(DecisionOf(action));
    const auto field = Visit::TheField();
    if (timeline && timeline->IsFinishedAnimationReset() && field) co_await field->WaitDefaultAnimation();
}

bool GazedAtObjectAction::IsPauseWindowDecision() const {
    return dynamic_cast<PauseWindowActionComponent*>(DecisionOf(currentAction)) != nullptr;
}

void GazedAtObjectAction::ChooseActionsInField() {
    if (const auto field = Visit::TheField(); field && !IsDestroyed()) field->SetEventActionAll();
}

}  // namespace Corvalen::ModelController
