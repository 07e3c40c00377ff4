#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/sequencer/track_asset.h"

namespace Engine {

/// A clip of a timeline that holds an animation, named or written in place, and is as long as that.
class AnimationClipAsset : public ClipAsset {
public:
    const AssetRef<AnimationClip>& Clip() const { return clip; }

    std::optional<float> Duration() const override;
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

private:
    AssetRef<AnimationClip> clip;
    AnimationClip::Description ownClip;
};

/// Plays animations on the bound object's animator, over its state machine and in step with the timeline.
class AnimationTrack final : public TrackAsset {
public:
    std::shared_ptr<ClipAsset> NewClip() const override;
    std::shared_ptr<PlayableBehaviour> CreateMixer(const Ref<GameObject>& binding) override;
};

}  // namespace Engine
