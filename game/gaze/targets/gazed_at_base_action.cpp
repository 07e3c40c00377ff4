/*
 * Turns pointer enter and exit into a dwell and, once that is long enough, into a decision.
 * SetGazedAt either accepts a change and hands the record to the reticle, or puts it off for
 * Update to replay. Update also adds the frame time to the record, and PlayDecisionAction starts
 * the decision as a coroutine on the player. That coroutine turns gaze off, plays the reticle's
 * animation, awaits the derived class's action and then arranges for gaze to return. The player's
 * list of running decisions is shared by the targets: gaze comes back only when it is empty.
 */
#include "game/gaze/targets/gazed_at_base_action.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/fade/ui_out_of_area.h"
#include "game/core/pause_manager.h"
#include "game/core/project_define.h"
#include "game/devices/input/input_manager.h"
#include "game/devices/xr/xr_camera_controller.h"
#include "game/devices/xr/xr_manager.h"
#include "game/gaze/highlights/gazed_at_change_material.h"
#include "game/gaze/reticle_pointer.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

using Common::FadeManager;
using EngineLibrary::PauseManager;
using Visit::ActionState;
using Visit::PlayerState;

void GazedAtBaseAction::Describe(Fields& fields) {
    fields("gazeDecisionTime", gazeDecisionTime);
    fields("reticleIconType", reticleIconType);
    fields("gazedExtrudeDistance", gazedExtrudeDistance);
    fields.Operation("SetGazedAt", this, &GazedAtBaseAction::SetGazedAt);
    fields.Operation("PlayDecisionAction", this, &GazedAtBaseAction::PlayDecisionAction);
}

void GazedAtBaseAction::Start() {
    player = Visit::ThePlayer();
    fadeManager = FadeManager::Instance();
    inputManager = EngineLibrary::InputManager::Instance();
    pauseManager = PauseManager::Instance();
    gazedAtInfo = std::make_shared<GazedAtInfo>(GetGameObject(), gazeDecisionTime, reticleIconType);
    gazedAtInfo->SetGazedExtrudeDistance(gazedExtrudeDistance);
    outlineChanger = GetComponent<GazedAtChangeMaterialBase>();
    isInitialized = true;
}

void GazedAtBaseAction::SetGazedExtrudeDistance(float distance) {
    gazedExtrudeDistance = distance;
    if (gazedAtInfo) gazedAtInfo->SetGazedExtrudeDistance(distance);
}

void GazedAtBaseAction::SetGazedAtInfo(float decisionTime, GazedAtInfo::ReticleIconType iconType) {
    // The authored values make the record of a target that has not started yet.
    gazeDecisionTime = decisionTime;
    reticleIconType = iconType;
    if (!gazedAtInfo) return;
    gazedAtInfo->SetGazeDecisionTime(decisionTime);
    gazedAtInfo->SetIconType(iconType);
}

bool GazedAtBaseAction::IsPauseEvent() const {
    return GetGameObject()->Tag() == BaseProjectDefine::PauseEventTagName;
}

bool GazedAtBaseAction::IsCameraMode() const {
    return player->PlayerState() == PlayerState::CameraMode;
}

bool GazedAtBaseAction::IsOutOfArea() const {
    return fadeManager->GetUIOutOfArea()->IsOutOfArea();
}

bool GazedAtBaseAction::IsHeldByReticle() const {
    return player && player->GetReticlePointer() &&
           player->GetReticlePointer()->GetGazedTargetObject() == GetGameObject();
}

void GazedAtBaseAction::SetHighlight(bool isOn) {
    if (outlineChanger) outlineChanger->ActiveMaterial(isOn);
}

bool GazedAtBaseAction::CanGaze() const {
    // The managers are gone while the application quits, when the pointer sends its last exit.
    if (!isInitialized || !player || !fadeManager || IsOutOfArea()) return false;
    if (!player->GetReticlePointer() || player->GetReticlePointer()->IsPlayingReticleCloseAnimation()) return false;

    // A pause menu target can be gazed only once the window has finished opening, and skips the
    // checks below; other targets are refused for as long as the pause lasts.
    if (IsPauseEvent()) return pauseManager && pauseManager->IsPauseWindowOpenFinished();
    if (pauseManager && pauseManager->IsPause()) return false;
    if (fadeManager->IsEnableFade() || fadeManager->IsFading()) return false;
    if (!pauseManager) return true;

    if (player->ActionState() == ActionState::Choice && !isChoiceObject) return false;
    if (player->ActionState() == ActionState::TimelinePause && timelinePauseKey.empty()) return false;
    // An empty list forces nothing. Otherwise the record's name is compared, not the game
    // object's, so a name given through SetObjectName is the one that counts.
    const auto& forced = player->ForceGazeObjectNameList();
    return forced.empty() || std::ranges::find(forced, gazedAtInfo->ObjectName()) != forced.end();
}

void GazedAtBaseAction::SetGazedAt(bool gazed) {
    if (!CanGaze()) {
        Reserve(gazed);
        return;
    }

    isGazed = gazed;
    const auto& reticle = player->GetReticlePointer();
    if (gazed) {
        reticle->SetReticle(gazedAtInfo, IsCameraMode());
        if (gazedAtInfo->IsActionTarget() && player->PlayerState() == PlayerState::Interactive) SetHighlight(true);
    } else if (!isReserve || IsHeldByReticle()) {
        // A departure that comes late must not take the reticle from the target that has it now.
        gazedAtInfo->SetPreGazedTime(gazedAtInfo->CurrentGazedTime());
        // The progress is saved before this reset, which clears only the elapsed part: with 0.3 s
        // carried over and 0.6 s elapsed, 0.9 is saved and the current time falls back to 0.3.
        gazedAtInfo->ResetElapsedTime();
        reticle->SetReticle(nullptr, IsCameraMode());
        SetHighlight(false);
    }
    ClearReserve();
    OnGazedAtAction(gazed);
}

// Without a pause, only a change that differs from the accepted state waits, so an enter followed
// by an exit while blocked cancels out. After the pause took the gaze, `Default` keeps an enter
// waiting and lets an exit cancel it, while `Changed` keeps only an exit.
void GazedAtBaseAction::Reserve(bool gazed) {
    if (isGazedPrePause)
        isReserve = reserveType == ReservePauseType::Default ? gazed : !gazed;
    else
        isReserve = gazed != isGazed;
    if (isReserve) isReserveGazed = gazed;
}

void GazedAtBaseAction::ClearReserve() {
    isReserve = isReserveGazed = isGazedPrePause = false;
}

void GazedAtBaseAction::ResetGaze(bool checkResetObj) {
    if (gazedAtInfo) {
        gazedAtInfo->ResetElapsedTime();
        gazedAtInfo->SetPreGazedTime(0);
    }
    if (player && (!checkResetObj || IsHeldByReticle())) {
        player->GetReticlePointer()->ResetPreGazedInfo();
        player->GetReticlePointer()->SetReticle(nullptr, IsCameraMode());
    }
    ClearReserve();
    isGazed = false;
}

// DecisionCoroutine enters the target in this list and removes it only in its last step, so a
// decision that still runs without being listed belongs to a list that was cleared meanwhile.
void GazedAtBaseAction::EndDecisionOfEarlierField() {
    const auto& running = player->ExecGazedActionEventList();
    if (std::ranges::any_of(running, [this](const auto& target) { return target == this; })) return;
    // The phone in the player's hand outlives the field, and would give gaze back during the next one's first events.
    decision.Stop();
    nowState = State::Wait;
}

void GazedAtBaseAction::Update() {
    if (decision.IsRunning()) EndDecisionOfEarlierField();
    // The replay comes before the gaze test so that an enter accepted now already counts this
    // frame. One that is refused again goes back through Reserve.
    if (isReserve && player && player->GetReticlePointer()->IsAvailable()) SetGazedAt(isReserveGazed);
    if (!isGazed) return;

    // During a pause, only the pause menu's own targets go on dwelling. They count unscaled time,
    // which still advances when the time scale is zero.
    if (pauseManager && pauseManager->IsPause()) {
        if (!IsPauseEvent())
            YieldGazeToPause();
        else if (nowState == State::Wait && !IsOutOfArea() &&
                 (CanDwell() || player->PlayerState() == PlayerState::EventMode))
            GazingProcess(Time::UnscaledDeltaTime());
    } else if (nowState == State::Wait) {
        if (IsOutOfArea()) {
            gazedAtInfo->ResetElapsedTime();
            gazedAtInfo->SetPreGazedTime(0);
        } else if (CanDwell()) {
            GazingProcess(Time::DeltaTime());
        }
    }
}

void GazedAtBaseAction::YieldGazeToPause() {
    // This must be read before ResetGaze clears it. As the target is gazed here, a waiting change
    // can only be an exit, and that exit is then replayed instead of a new enter.
    const bool wasLeaving = isReserve;
    ResetGaze(false);
    if (reserveType == ReservePauseType::Default) {
        isReserve = true;
        isReserveGazed = !wasLeaving;
    }
    isGazedPrePause = true;
    SetHighlight(false);
}

bool GazedAtBaseAction::CanDwell() const {
    if (IsCameraMode()) return gazedAtInfo->IsCameraTarget();
    return player->PlayerState() == PlayerState::Interactive && gazedAtInfo->IsActionTarget();
}

void GazedAtBaseAction::GazingProcess(float deltaTime) {
    gazedAtInfo->AddElapsedTime(deltaTime);
    // Carried-over progress counts too: with a decision time of 1.5 s and a start time of 0.4 s,
    // 1.1 s of gaze is enough. Reaching the limit exactly also decides.
    if (gazedAtInfo->IsOverGazedTime()) PlayDecisionAction();
}

void GazedAtBaseAction::PlayDecisionAction() {
    if (nowState != State::Wait || !player) return;
    // Set before the coroutine starts, so that neither a later frame nor another call begins a
    // second decision while this one is under way.
    nowState = State::Action;
    // A decision often switches its own target off, so it runs on the player.
    decision = player->StartCoroutine(DecisionCoroutine());
}

// Outside the camera mode the animation plays in full. In the camera mode it is cut short, except
// for the cancel icon and a seated talk.
bool GazedAtBaseAction::IsDecisionAnimationSkipped() const {
    using Icon = GazedAtInfo::ReticleIconType;
    if (!IsCameraMode() || gazedAtInfo->IconType() == Icon::CameraCancel) return false;
    return !IsSeatedTalk();
}

bool GazedAtBaseAction::IsSeatedTalk() const {
    return gazedAtInfo->IconType() == GazedAtInfo::ReticleIconType::Talk &&
           player->ActionState() != ActionState::TimelinePause &&
           player->CurrentPlayerModelType() != Player::PlayerModelType::Stand;
}

Routine GazedAtBaseAction::DecisionCoroutine() {
    const Ref<ReticlePointer> reticle = player->GetReticlePointer();
    player->ExecGazedActionEventList().emplace_back(this);
    if (!IsPauseEvent()) player->SetReceiveGazeReticlePointer(false);
    // A decision started without gaze has nothing on the reticle to animate. The gaze is reset
    // only after the animation, since the reset takes the record away from the reticle.
    if (isGazed) co_await reticle->PlayDecisionAnimation(IsDecisionAnimationSkipped());

    ResetGaze(false);
    SetHighlight(false);
    reticle->ResetDefaultAnimation();

    co_await StartDecisionActionCoroutine();

    // The target must leave the list before ResetState, because the coroutine started there waits
    // for the list to empty before it gives gaze back.
    std::erase(player->ExecGazedActionEventList(), this);
    ResetState();
}

void GazedAtBaseAction::ResetState() {
    nowState = State::Wait;
    // Pause menu targets did not switch the gaze off, so they have nothing to give back. In player
    // states other than Interactive the gaze is left as it is.
    if (IsPauseEvent() || !isActivePointerOnDecisionEnd || player->PlayerState() != PlayerState::Interactive) return;
    returnOfGaze.Stop();
    returnOfGaze = player->StartCoroutine(CheckCameraMoveCoroutine());
}

bool GazedAtBaseAction::HasViewMoved() const {
    switch (ParameterManager::Instance().GetPlayMode()) {
        case ParameterManager::PlayModeType::NotVR: return inputManager->GetRightStick() != Vector2(0);
        case ParameterManager::PlayModeType::Swipe:
            return EngineLibrary::XR::XRManager::Instance().CameraController()->IsSwipeChangeAngles();
        default: return true;
    }
}

Routine GazedAtBaseAction::CheckCameraMoveCoroutine() {
    // Without head tracking the view rests on the target after a decision, and would decide it again and again.
    co_await WaitUntil([this] { return HasViewMoved(); });
    auto& running = player->ExecGazedActionEventList();
    // A target destroyed during its decision never reaches its own removal from the list. Dropping
    // the null references keeps such an entry from holding the gaze off forever.
    while (!running.empty()) {
        std::erase_if(running, [](const auto& target) { return !target; });
        co_await NextFrame();
    }
    player->SetReceiveGazeReticlePointer(true);
}

void GazedAtBaseAction::OnDisable() {
    // A running decision lives on the player and outlasts the switch-off, so the reticle and the
    // state are left for it to reset.
    if (!IsHeldByReticle() || decision.IsRunning()) return;
    if (nowState == State::Action) {
        // A first event: the field gives the gaze back after its last one.
        nowState = State::Wait;
    } else {
        ResetGaze(false);
        SetHighlight(false);
    }
}

void GazedAtBaseAction::OnDestroy() {
    // Both coroutines run on the player and use this object, so they must be stopped here or they
    // would resume after it is gone.
    decision.Stop();
    returnOfGaze.Stop();
    if (!IsHeldByReticle()) return;
    ResetGaze(false);
    player->GetReticlePointer()->ResetDefaultAnimation();
}

}  // namespace Corvalen::ModelController
