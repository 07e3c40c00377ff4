#pragma once

#include "engine/sequencer/track_asset.h"

namespace Engine {

/// Keeps the bound object active exactly while one of its clips is under the play head.
class ActivationTrack final : public TrackAsset {
public:
    std::shared_ptr<ClipAsset> NewClip() const override;
    std::shared_ptr<PlayableBehaviour> CreateMixer(const Ref<GameObject>& binding) override;
};

/// Clips that only take time.
class WaitTrack final : public TrackAsset {
public:
    std::shared_ptr<ClipAsset> NewClip() const override;
    std::shared_ptr<PlayableBehaviour> CreateMixer(const Ref<GameObject>& binding) override;
};

}  // namespace Engine
