/*
 * Pauses the bound director and resumes it from the clip's end once one of the clip's user action
 * values is 0. CreateMixer copies each clip's end time to its parameter; Act later marks the keys
 * and pauses, and WaitForRelease polls them and undoes the pause.
 */
#include "game/timeline/flow/pause_and_resume.h"

#include <algorithm>

#include "game/core/parameters/parameter_manager.h"
#include "game/playing/player/player_controller.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

using Player::PlayerController;
using ActionStateType = PlayerController::ActionStateType;

void PauseAndResumeParameter::Describe(Fields& fields) {
    fields("targetKeyList", targetKeyList);
}

void PauseAndResumeBehaviour::Act(Playable&) {
    // An empty list is refused because any_of over nothing is false, so the wait would not end.
    if (!bound || isOnce || parameter->targetKeyList.empty()) return;
    // The keys become 1 before the wait starts, as a 0 left from earlier would end it at once.
    for (const std::string& key : parameter->targetKeyList)
        ParameterManager::Instance().GetGameSceneParameter().SetUserActionValue(key, 1);
    isOnce = true;

    const Ref<PlayerController> player = PlayerController::Instance();
    // Read before TimelinePause overwrites it, then carried by the routine until the resume.
    const ActionStateType preActionState = player ? player->ActionState() : ActionStateType::None;
    if (player) player->SetActionState(ActionStateType::TimelinePause);
    resumeTime = parameter->ClipEndTime;
    bound->Pause();
    StartRoutine(WaitForRelease(preActionState));
}

Routine PauseAndResumeBehaviour::WaitForRelease(ActionStateType preActionState) {
    const Ref<PlayerController> player = PlayerController::Instance();
    if (player) player->SetReceiveGazeReticlePointer(true);
    co_await WaitUntil([this] { return !bound || IsReleased(); });
    // With the director gone, the reticle belongs to another field or another visit.
    if (!bound) co_return;

    if (player) player->SetReceiveGazeReticlePointer(false);
    // A pause at 4 seconds in a clip that ends at 6 goes on from 6.
    bound->SetTime(resumeTime);
    bound->Resume();
    if (player) player->SetActionState(preActionState);
}

bool PauseAndResumeBehaviour::IsReleased() const {
    const auto& values = ParameterManager::Instance().GetGameSceneParameter();
    return std::ranges::any_of(parameter->targetKeyList,
                               [&](const std::string& key) { return values.GetUserActionValue(key) == 0; });
}

std::shared_ptr<PlayableBehaviour> PauseAndResumeTrack::CreateMixer(const Ref<GameObject>& binding) {
    for (const TimelineClip& clip : Clips())
        static_cast<PauseAndResumeClip&>(*clip.asset).parameter->ClipEndTime = clip.end;
    return ActionTrack::CreateMixer(binding);
}

}  // namespace Corvalen::TimelineAction
