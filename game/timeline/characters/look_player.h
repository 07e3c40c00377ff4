#pragma once

#include "game/gaze/characters/look_player_component.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

class LookPlayerBehaviour final : public Engine::PlayableBehaviour {};
class LookPlayerClip final : public TemplateClip<LookPlayerBehaviour> {};

/// Has a character's eyes follow the player while one of the track's clips is under the play head.
class LookPlayerMixerBehaviour final : public Engine::PlayableBehaviour {
public:
    void OnFrame(Engine::Playable& playable, const Engine::FrameData& frame) override;

private:
    bool isEnable = false;
    Engine::Ref<ModelController::LookPlayerComponent> lookPlayer;
};

class LookPlayerTrack final : public ActionTrack<LookPlayerClip, LookPlayerMixerBehaviour> {};

}  // namespace Corvalen::TimelineAction
