/*
 * Declares a track whose clips play an animation asset directly on an animator. The clip hands its
 * animation to the behaviour through a shared parameter object, and the behaviour keeps the graphs
 * it has started so that it can stop them.
 */
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/sequencer/animation_track.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct ChangePlayerAnimationParameter {
    Engine::AssetRef<Engine::AnimationClip> AnimationClip;
};

/// Plays an animation outside the state machine of the bound animator, or else of the player's body.
class ChangePlayerAnimationBehaviour final : public ParameterBehaviour<ChangePlayerAnimationParameter>,
                                             public Bound<Engine::Animator> {
public:
    void OnClipStop(Engine::Playable& playable, const Engine::FrameData& frame) override;

private:
    void Act(Engine::Playable& playable) override;

    // Graphs started and not yet stopped, the latest at the back.
    std::vector<Engine::ClipGraph> playingGraphList;
};

class ChangePlayerAnimationClip final : public Engine::AnimationClipAsset {
public:
    std::shared_ptr<Engine::PlayableBehaviour> CreateBehaviour() override;

private:
    // Only the pointer is const: CreateBehaviour still writes to the object, which is shared with
    // the behaviours made from this clip.
    const std::shared_ptr<ChangePlayerAnimationParameter> parameter =
        std::make_shared<ChangePlayerAnimationParameter>();
};

class ChangePlayerAnimationMixerBehaviour final : public BindingMixer<ChangePlayerAnimationBehaviour> {};
class ChangePlayerAnimationTrack final
    : public ActionTrack<ChangePlayerAnimationClip, ChangePlayerAnimationMixerBehaviour> {};

}  // namespace Corvalen::TimelineAction
