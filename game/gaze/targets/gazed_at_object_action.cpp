/*
 * Gives a gaze target its behaviour by choosing, for the normal and the camera mode separately,
 * the first listed action whose conditions allow it. The choice fills in the gaze response and the
 * decision, and tells the record whether a dwell can decide anything in that mode. When the base
 * class runs a decision, the coroutine for the player's current mode sets the action state around
 * it, carries it out and has the field choose actions again. A forced start carries out the normal
 * decision without dwell, sound or reticle animation.
 */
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

}  // namespace

void GazedAtObjectAction::Describe(Fields& fields) {
    GazedAtBaseAction::Describe(fields);
    fields("actionList", actionList);
    fields("cameraActionList", cameraActionList);
}

void GazedAtObjectAction::Start() {
    // The base class must start first: it finds the player and creates the record that
    // SetActionAll writes to.
    GazedAtBaseAction::Start();
    if (const auto field = Visit::TheField(); field && !IsPauseEvent()) field->GazedEventList().emplace_back(this);
    SetActionAll();
}

// Both modes write to the same record, so if both chosen actions override the icon, the camera
// action's icon stays because it is set last. An action with only a gaze response does not make
// its mode dwell.
void GazedAtObjectAction::SetActionAll() {
    currentAction = FindAction(actionList);
    SetAction(currentAction, targetGazedAtAction, targetDecisionAction);
    GetGazedAtInfo()->SetIsActionTarget(targetDecisionAction.Get() != nullptr);
    currentCameraAction = FindAction(cameraActionList);
    SetAction(currentCameraAction, targetGazedAtCameraAction, targetDecisionCameraAction);
    GetGazedAtInfo()->SetIsCameraTarget(targetDecisionCameraAction.Get() != nullptr);
    if (const auto field = Visit::TheField()) field->PlayConditionActionAll();
}

// List order is the priority. The result points into the vector, so adding or removing entries
// would leave the stored choice dangling until the next call.
ObjectAction* GazedAtObjectAction::FindAction(std::vector<ObjectAction>& list) {
    const auto found = std::ranges::find_if(list, &ObjectAction::CanAction);
    return found == list.end() ? nullptr : &*found;
}

void GazedAtObjectAction::SetAction(ObjectAction* targetAction, Ref<IGazedAtActionComponent>& targetGazedAt,
                                    Decision& targetDecision) {
    // Cleared first, so that when no action can run, the previous choice does not remain in
    // effect.
    targetGazedAt = nullptr;
    targetDecision = {};
    if (!targetAction) return;

    if (targetAction->IsOverrideIconType()) GetGazedAtInfo()->SetIconType(targetAction->OverrideIconType());
    targetGazedAt = targetAction->GazedAtScriptComponent();
    switch (targetAction->DecisionType()) {
        using enum ObjectAction::DecisionActionType;
        case None: break;
        case Timeline: targetDecision.timeline = &targetAction->TimelineComponent(); break;
        case ScriptEvent: targetDecision.script = targetAction->DecisionScriptComponent(); break;
    }
    if (targetGazedAt) targetGazedAt->Initialize(GetGameObject());
    if (IDecisionActionComponent* const component = targetDecision.Get()) component->Initialize(GetGameObject());
}

void GazedAtObjectAction::OnGazedAtAction(bool gazed) {
    const bool isCamera = player->PlayerState() == PlayerState::CameraMode;
    const auto& gazedAt = isCamera ? targetGazedAtCameraAction : targetGazedAtAction;
    // Without a gaze response the player's action state is not changed either.
    if (!gazedAt) return;
    gazedAt->OnGazedAtAction(gazed);

    const ActionState state = player->ActionState();
    if (isCamera) {
        // A gaze change that arrives during a decision or a timeline pause must not overwrite that
        // state. Otherwise leaving a target goes back to `Decision`, the resting state here, where
        // the normal mode goes back to `None`.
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
    if (!Visit::IsPaused() && player->ActionState() != ActionState::Choice) {
        Visit::PlaySystemSound(BaseProjectDefine::GazeDecisionSEPath);
        co_await WaitDecisionSe();
    }
    co_await WaitDefaultAnimationFor(targetDecisionAction);
    co_await CarryOut(targetDecisionAction);
    // If the action left the player in a timeline pause, that state is kept.
    if (setsState && player->ActionState() != ActionState::TimelinePause)
        player->SetActionState(ActionState::None, false);
    ChooseActionsInField();
}

Routine GazedAtObjectAction::CameraDecisionCoroutine() {
    if (targetDecisionCameraAction.Get()) {
        const bool setsState = !IsPauseWindowDecision();
        if (IsSeatedTalk()) {
            Visit::PlaySystemSound(BaseProjectDefine::GazeDecisionSEPath);
            co_await WaitDecisionSe();
        }
        // `CameraDecision` is set only after the waits, whereas the normal mode sets its state
        // before them.
        if (player->ActionState() != ActionState::TimelinePause)
            co_await WaitDefaultAnimationFor(targetDecisionCameraAction);
        if (setsState) player->SetActionState(ActionState::CameraDecision, false);
        co_await CarryOut(targetDecisionCameraAction);
        if (setsState && player->ActionState() != ActionState::TimelinePause)
            player->SetActionState(ActionState::Decision, false);
    }
    ChooseActionsInField();
}

Routine GazedAtObjectAction::ForceStartDecisionActionCoroutine() {
    // The call may come before Start has created the record and chosen the action.
    co_await WaitUntil([this] { return GetGazedAtInfo() != nullptr; });
    // Set directly, with no decision handle running; OnDisable recognises a forced start by that
    // combination.
    SetNowState(State::Action);
    player->SetReceiveGazeReticlePointer(false);
    const bool setsState = !IsPauseWindowDecision();
    if (setsState) player->SetActionState(ActionState::Decision, true);
    co_await CarryOut(targetDecisionAction);
    SetNowState(State::Wait);
    if (setsState) player->SetActionState(ActionState::None, true);
    ChooseActionsInField();
}

// The decision is taken by value, so a new choice made while the action runs does not change the
// one being carried out. An empty decision still takes one frame, and an event that the action
// began is waited out before the caller restores the state.
Routine GazedAtObjectAction::CarryOut(Decision chosen) {
    if (IDecisionActionComponent* const component = chosen.Get())
        co_await component->StartDecisionActionCoroutine();
    else
        co_await NextFrame();
    co_await WaitWhile([this] { return player->PlayerState() == PlayerState::EventMode; });
}

Routine GazedAtObjectAction::WaitDecisionSe() {
    co_await WaitForUnscaledSeconds(DecisionSeTime);
}

Routine GazedAtObjectAction::WaitDefaultAnimationFor(Decision chosen) {
    const auto field = Visit::TheField();
    if (chosen.timeline && chosen.timeline->IsFinishedAnimationReset() && field) co_await field->WaitDefaultAnimation();
}

bool GazedAtObjectAction::IsPauseWindowDecision() const {
    // The cast of a null pointer gives null, so a target without a decision counts as an ordinary
    // one.
    return dynamic_cast<PauseWindowActionComponent*>(targetDecisionAction.Get()) != nullptr;
}

void GazedAtObjectAction::ChooseActionsInField() {
    // The action may have destroyed this target or ended the field by now, so both are checked
    // before the targets choose again.
    if (const auto field = Visit::TheField(); field && !IsDestroyed()) field->SetEventActionAll();
}

}  // namespace Corvalen::ModelController
