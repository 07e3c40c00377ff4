#pragma once

#include <string>
#include <vector>

#include "engine/sequencer/playable_director.h"
#include "game/playing/player/base_player_controller.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct PauseAndResumeParameter {
    std::vector<std::string> targetKeyList;  ///< Visit values; the pause ends when any of them is 0.
    float ClipEndTime = 0;                   ///< Written by the track.

    void Describe(Engine::Fields& fields);
};

/// Pauses the bound director, once in each run, until the player has looked at one of the targets that hold its keys.
/// The sequence then goes on from the clip's end.
class PauseAndResumeBehaviour final : public ParameterBehaviour<PauseAndResumeParameter>,
                                      public Bound<Engine::PlayableDirector> {
private:
    void Act(Engine::Playable& playable) override;
    Engine::Routine WaitForRelease(Player::BasePlayerController::ActionStateType preActionState);
    bool IsReleased() const;

    bool isOnce = false;
    float resumeTime = 0;
};

class PauseAndResumeClip final : public ParameterClip<PauseAndResumeBehaviour> {};
class PauseAndResumeMixerBehaviour final : public BindingMixer<PauseAndResumeBehaviour> {};

class PauseAndResumeTrack final : public ActionTrack<PauseAndResumeClip, PauseAndResumeMixerBehaviour> {
public:
    std::shared_ptr<Engine::PlayableBehaviour> CreateMixer(const Engine::Ref<Engine::GameObject>& binding) override;
};

}  // namespace Corvalen::TimelineAction
