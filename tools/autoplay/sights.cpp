#include "tools/autoplay/sights.h"

#include <fmt/format.h>

#include "engine/base/time.h"
#include "engine/sequencer/playable_director.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/parameters/platform_parameter.h"
#include "game/core/pause_manager.h"
#include "game/gaze/camera/camera_cancel_action_component.h"
#include "game/gaze/camera/to_camera_mode_action_component.h"
#include "game/gaze/decisions/choice_action_component.h"
#include "game/gaze/follow_camera.h"
#include "game/gaze/reticle_pointer.h"
#include "game/playing/field/field_controller.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Autoplay {

using namespace Engine;
using namespace Corvalen;
using namespace Corvalen::ModelController;
using Player::PlayerController;
using ActionState = PlayerController::ActionStateType;
using PlayerState = PlayerController::PlayerStateType;
using Icon = GazedAtInfo::ReticleIconType;

namespace {

/// Seconds, beyond a target's own dwell, after which a look has come to nothing.
constexpr float Grace = 3;

bool IsHeld() {
    const ActionState state = PlayerController::Instance()->ActionState();
    return state == ActionState::Choice || state == ActionState::TimelinePause;
}

Sight::Kind KindOf(GazedAtObjectAction& target, const ObjectAction& action, bool throughCamera) {
    if (IsHeld()) return Sight::Kind::Awaited;
    if (action.DecisionScriptComponent().As<ToCameraModeActionComponent>()) return Sight::Kind::Phone;
    if (action.DecisionScriptComponent().As<CameraCancelActionComponent>()) return Sight::Kind::PutPhoneAway;

    // A target has one icon for both modes, and it speaks for the normal one where there is an action.
    const GazedAtInfo& info = *target.GetGazedAtInfo();
    Icon icon = throughCamera && info.IsActionTarget() ? Icon::Camera : info.IconType();
    if (action.IsOverrideIconType()) icon = action.OverrideIconType();
    return icon == Icon::Move || icon == Icon::NextScene ? Sight::Kind::WayOut : Sight::Kind::Ordinary;
}

/// Metres beyond its distance before the eyes at which the raised phone has come up.
constexpr float PhoneUpTolerance = 0.03f;

/// The phone raised as a 3D camera floats up from where it lay by a share of the way each frame, which at a low frame
/// rate takes seconds, and until it is up it stands in the way of the gaze. Once up, it lags a head turn only within
/// its distance, which lets the gaze through.
bool IsPhoneRising() {
    const Transform& head = *PlayerController::Instance()->MainCameraRoot();
    return std::ranges::any_of(FindObjectsOfType<ToCameraModeActionComponent>(), [&](const auto& phone) {
        const auto follower = phone->template GetComponent<FollowCamera>();
        if (!follower || !follower->EnableFollow()) return false;
        const float upDistance = follower->ZDistance() * Parameter::PlatformParameter::GetVRScale() + PhoneUpTolerance;
        return glm::distance(head.Position(), follower->GetTransform()->Position()) > upDistance;
    });
}

}  // namespace

bool IsCameraUp() {
    return PlayerController::Instance()->PlayerState() == PlayerState::CameraMode;
}

std::vector<Sight> FindSights(bool throughCamera) {
    const auto& values = ParameterManager::Instance().GetGameSceneParameter();
    std::vector<Sight> sights;
    for (const Ref<Collider>& collider : FindObjectsOfType<Collider>()) {
        const auto target = collider->GetComponentInParent<GazedAtObjectAction>();
        if (!collider->Enabled() || !target || !target->Enabled() || !target->GetGazedAtInfo()) continue;
        const GazedAtInfo& info = *target->GetGazedAtInfo();
        if (!(throughCamera ? info.IsCameraTarget() : info.IsActionTarget()) || !target->CanGaze()) continue;

        const ObjectAction& action = *(throughCamera ? target->CurrentCameraAction() : target->CurrentAction());
        const auto& actions = throughCamera ? target->CameraActionList() : target->ActionList();
        // The colliders of one target are the same sight, but for the answers of a choice.
        const auto& named = target->IsChoiceObject() ? collider->GetGameObject() : target->GetGameObject();
        Sight sight{target, collider, KindOf(*target, action, throughCamera),
                    fmt::format("{} {} {}{}", values.CurrentSceneNo(), named->Path(),
                                throughCamera ? "photo " : "look ", &action - actions.data())};
        for (const auto& condition : action.ConditionList())
            sight.circumstances += fmt::format("{} ", values.GetUserActionValue(condition.Key()));
        sights.push_back(std::move(sight));
    }
    return sights;
}

bool IsWaitingForLook() {
    const auto player = PlayerController::Instance();
    const auto field = PlayingSceneController::CurrentField();
    const auto fades = Common::FadeManager::Instance();
    if (!player || !field || fades->IsFading() || fades->IsEnableFade()) return false;
    const auto pause = EngineLibrary::PauseManager::Instance();
    if (pause->IsPause() || pause->IsExistStick2D()) return false;
    if (player->PlayerState() != PlayerState::Interactive && !IsCameraUp()) return false;
    if (const auto director = field->GetComponent<PlayableDirector>(); director && director->IsPlaying()) return false;
    if (IsCameraUp() && IsPhoneRising()) return false;

    // The phone's own decision lasts for as long as the camera waits for its first subject.
    const bool isDeciding = std::ranges::any_of(FindObjectsOfType<GazedAtBaseAction>(true), [](const auto& target) {
        return target->NowState() == GazedAtBaseAction::State::Action &&
               !(IsCameraUp() && target->template GetComponent<ToCameraModeActionComponent>());
    });
    const bool needsSwipe = ParameterManager::Instance().GetPlayMode() == PlayMode::Swipe;
    return !isDeciding && (needsSwipe || player->GetReticlePointer()->IsAvailable());
}

bool Decide(Driver& driver, const Sight& sight) {
    const auto isThere = [&] { return sight.collider && sight.collider->IsActiveAndEnabled(); };
    const auto isDecided = [&] { return sight.target && sight.target->NowState() == GazedAtBaseAction::State::Action; };
    const double end = Time::UnscaledNow() + sight.target->GetGazedAtInfo()->GazeDecisionTime() + Grace;
    // Something else may take over meanwhile, such as a field's first event or a look that the way here rested on:
    // the look is then over, and the caller chooses again once the game waits for one.
    const bool wasWaiting = IsWaitingForLook();
    const auto isTakenOver = [&] { return wasWaiting && !IsWaitingForLook(); };
    while (!isDecided() && isThere() && !isTakenOver() && Time::UnscaledNow() < end) {
        // The swipe mode takes no gaze until the view has moved, however well it is aimed already.
        if (!PlayerController::Instance()->GetReticlePointer()->IsAvailable())
            driver.LookAt(sight.collider->WorldShape().center + UpAxis * 0.01f);
        if (isThere()) driver.LookAt(sight.collider->WorldShape().center);
        driver.TryWaitUntil(isDecided, 0.25f);
    }
    return isDecided();
}

}  // namespace Autoplay
