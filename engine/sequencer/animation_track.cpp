/*
 * Turns the animation clips of a timeline into playback on an Animator. The clip asset holds the
 * settings and makes a behaviour for a run; the behaviour finds its animator when the graph
 * starts, starts the animation on entering the clip, and from then on sets its time from the play
 * head. What happens on leaving depends on the finish setting.
 */
#include "engine/sequencer/animation_track.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"

namespace Engine {
namespace {

// Release ends the animation whenever the clip is left. Hold leaves it in place until the graph
// stops. Keep hands it over with KeepClip, at the clip's end or, if that was not reached, when the
// graph stops.
enum class Finish { Release = 0, Hold = 1, Keep = 2 };

struct Playback {
    std::optional<bool> loop;
    std::optional<float> blend;
    float speed = 1;
    float clipIn = 0;
    Finish finish = Finish::Release;
};

class AnimationBehaviour final : public PlayableBehaviour {
public:
    AnimationBehaviour(AssetRef<AnimationClip> clip, const Playback& playback)
        : clip(std::move(clip)), playback(playback) {}

    void OnGraphStart(Playable& playable) override {
        const Ref<GameObject>& object = playable.Binding();
        // Without a bound object the animator stays empty and the other callbacks do nothing.
        if (!object) return;
        animator = object->GetComponent<Animator>();
        if (!animator) animator = object->AddComponent<Animator>();
    }

    void OnClipStart(Playable&, const FrameData&) override {
        // After an interrupted Hold or Keep the graph is still there, so entering again goes on
        // with it and does not start a second one.
        if (!animator || graph != ClipGraph::None) return;
        graph = animator->PlayClip(
            clip, {.blend = playback.blend, .loop = playback.loop, .startTime = playback.clipIn, .isDriven = true});
    }

    void OnFrame(Playable& playable, const FrameData& frame) override {
        // With clipIn 1 and speed 2, half a second into the clip shows the animation at 1 + 0.5 *
        // 2 = 2 seconds.
        if (animator) animator->SetClipTime(graph, playback.clipIn + playable.Time() * playback.speed, frame.isJump);
    }

    void OnClipStop(Playable& playable, const FrameData& frame) override {
        // Puts the animation at the time where the clip was left, before it may be let go.
        OnFrame(playable, frame);
        const bool isInterrupted = playable.Time() < playable.Duration();
        if (playback.finish == Finish::Release || (playback.finish == Finish::Keep && !isInterrupted)) End();
    }

    void OnGraphStop(Playable&) override { End(); }

private:
    void End() {
        // Cleared first, so that a later start plays the clip anew.
        const ClipGraph ended = std::exchange(graph, ClipGraph::None);
        if (!animator) return;
        if (playback.finish == Finish::Keep)
            animator->KeepClip(ended);
        else
            animator->StopClip(ended);
    }

    AssetRef<AnimationClip> clip;
    Playback playback;
    Ref<Animator> animator;
    ClipGraph graph = ClipGraph::None;
};

class AnimationTrackClip final : public AnimationClipAsset {
public:
    std::optional<float> Duration() const override {
        const std::optional<float> length = AnimationClipAsset::Duration();
        if (!length || playback.speed <= 0) return std::nullopt;
        // An animation of 5 seconds with clipIn 1 and speed 2 lasts (5 - 1) / 2 = 2 seconds. A
        // clipIn past the end gives 0.
        return std::max(*length - playback.clipIn, 0.0f) / playback.speed;
    }

    std::shared_ptr<PlayableBehaviour> CreateBehaviour() override {
        // The behaviour copies the settings, so changing them here does not reach a run that
        // already exists.
        return std::make_shared<AnimationBehaviour>(Clip(), playback);
    }

    void Describe(Fields& fields) override {
        AnimationClipAsset::Describe(fields);
        fields("loop", playback.loop);
        fields("blend", playback.blend);
        fields("speed", playback.speed);
        fields("clipIn", playback.clipIn);
        fields("finish", playback.finish);
    }

private:
    Playback playback;
};

}  // namespace

std::optional<float> AnimationClipAsset::Duration() const {
    if (!clip || clip->Length() <= 0) return std::nullopt;
    return clip->Length();
}

void AnimationClipAsset::Describe(Fields& fields) {
    fields("clip", clip);
    ownClip.Describe(fields);
}

void AnimationClipAsset::OnFieldsChanged() {
    if (ownClip.IsEmpty()) return;
    // The error is reported at the curves, or at the events when there are no curves.
    if (clip)
        (ownClip.curves.IsNull() ? ownClip.events : ownClip.curves)
            .Fail("name a clip or give curves and events, not both");
    clip = MakeAsset<AnimationClip>();
    // Emptied so that the next call does not take the clip made here for a named one given besides
    // curves.
    clip->Add(std::exchange(ownClip, {}));
}

std::shared_ptr<ClipAsset> AnimationTrack::NewClip() const {
    return std::make_shared<AnimationTrackClip>();
}

std::shared_ptr<PlayableBehaviour> AnimationTrack::CreateMixer(const Ref<GameObject>&) {
    // The plain behaviour does nothing, as the clips drive the animator themselves.
    return std::make_shared<PlayableBehaviour>();
}

}  // namespace Engine
