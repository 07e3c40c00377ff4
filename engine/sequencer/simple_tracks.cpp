/*
 * Implements the track that switches an object on and off and the track that only fills time.
 * Neither needs behaviour in its clips: activation is decided in the mixer, which looks at which
 * inputs are playing.
 */
#include "engine/sequencer/simple_tracks.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

class IdleClip : public ClipAsset {
public:
    std::shared_ptr<PlayableBehaviour> CreateBehaviour() override { return std::make_shared<PlayableBehaviour>(); }
};

class ActivationClip final : public IdleClip {
public:
    enum class Finish { Leave = 0, Active = 1, Inactive = 2, Revert = 3 };

    void Describe(Fields& fields) override { fields("finish", finish); }

    Finish finish = Finish::Leave;
};

class ActivationMixer final : public PlayableBehaviour {
public:
    explicit ActivationMixer(ActivationClip::Finish finish) : finish(finish) {}

    void OnGraphStart(Playable& playable) override {
        // Remembered before the first frame changes it, for `Revert`.
        wasActive = playable.Binding() && playable.Binding()->ActiveSelf();
    }

    void OnFrame(Playable& playable, const FrameData&) override {
        // Set again on every frame, so a change made elsewhere lasts only until the next one. Gaps
        // between clips switch the object off.
        if (playable.Binding())
            playable.Binding()->SetActive(std::ranges::any_of(playable.Inputs(), &Playable::IsPlaying));
    }

    void OnGraphStop(Playable& playable) override {
        using enum ActivationClip::Finish;
        // `Leave` keeps what the last frame set; `Inactive` falls through to false.
        if (playable.Binding() && finish != Leave)
            playable.Binding()->SetActive(finish == Revert ? wasActive : finish == Active);
    }

private:
    ActivationClip::Finish finish;
    bool wasActive = false;
};

}  // namespace

std::shared_ptr<ClipAsset> ActivationTrack::NewClip() const {
    return std::make_shared<ActivationClip>();
}

std::shared_ptr<PlayableBehaviour> ActivationTrack::CreateMixer(const Ref<GameObject>&) {
    // The clip that starts last decides the finish. This needs at least one clip, which the reader
    // ensures by making a track only when it adds a clip to it.
    return std::make_shared<ActivationMixer>(static_cast<ActivationClip&>(*Clips().back().asset).finish);
}

std::shared_ptr<ClipAsset> WaitTrack::NewClip() const {
    return std::make_shared<IdleClip>();
}

std::shared_ptr<PlayableBehaviour> WaitTrack::CreateMixer(const Ref<GameObject>&) {
    return std::make_shared<PlayableBehaviour>();
}

}  // namespace Engine
