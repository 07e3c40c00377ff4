/*
 * Runs a timeline as one mixer per track with a playable per clip, all driven by a single play
 * head. Each step moves the head or takes a pending jump, stops clips it has left, starts those it
 * has reached, then tells whatever is playing about the frame. Callbacks may call back in at any
 * point, so the flags for stopping, pausing and jumping are checked again throughout a step
 * instead of once at its beginning.
 */
#include "engine/sequencer/playable_graph.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/sequencer/playable_director.h"

namespace Engine {

PlayableGraph::PlayableGraph(AssetRef<Timeline> source, const PlayableDirector& director)
    : timeline(std::move(source)) {
    for (const auto& track : timeline->Tracks()) {
        Playable& mixer = mixers.emplace_back();
        mixer.end = timeline->Duration();
        Guarded("timeline", [&] { mixer.binding = director.FindBinding(*track); });
        mixer.behaviour = track->CreateMixer(mixer.binding);
        for (const TimelineClip& clip : track->Clips()) {
            Playable& input = mixer.inputs.emplace_back();
            input.behaviour = clip.asset->CreateBehaviour();
            input.binding = mixer.binding;
            input.start = clip.start;
            input.end = clip.end;
        }
    }
    // Pointers are taken only now, because growing the vectors above would move the playables.
    for (Playable& mixer : mixers)
        for (Playable& input : mixer.inputs) clips.push_back(&input);
    std::ranges::stable_sort(clips, {}, [](const Playable* clip) { return clip->start; });
}

void PlayableGraph::Start() {
    TellAll(&PlayableBehaviour::OnGraphStart);
}

void PlayableGraph::Stop() {
    // Set before any callback runs, so that neither a callback nor the rest of a running step can
    // start a clip again.
    isStopped = true;
    StopAll({});
    TellAll(&PlayableBehaviour::OnGraphStop);
}

void PlayableGraph::Pause() {
    if (std::exchange(isPaused, true)) return;
    // In the middle of a step the stops wait for `Advance`, so the clips still get this frame.
    if (isEvaluating)
        isPausePending = true;
    else
        StopAll({});
}

void PlayableGraph::Resume() {
    // The pause stopped every clip; a jump makes the next step scan from the first clip and start
    // those under the play head again.
    if (std::exchange(isPaused, false)) isJumpPending = true;
}

void PlayableGraph::SetTime(double seconds) {
    time = std::max(seconds, 0.0);
    isJumpPending = true;
}

bool PlayableGraph::Advance(float seconds) {
    if (isPaused) return false;
    // A jump step leaves the time alone. The first step is one too, so a new run shows time 0
    // before it moves.
    const FrameData frame{seconds * speed, std::exchange(isJumpPending, false)};
    if (!frame.isJump) time += frame.deltaTime;

    isEvaluating = true;
    Evaluate(frame);
    isEvaluating = false;
    if (std::exchange(isPausePending, false)) StopAll(frame);
    // A callback that stopped, paused or moved the run overrules the end.
    return !isStopped && !isPaused && !isJumpPending && time >= timeline->Duration();
}

void PlayableGraph::Evaluate(const FrameData& frame) {
    // Mixers start before their clips, and old clips stop before new ones start.
    for (Playable& mixer : mixers) SetPlaying(mixer, true, frame);
    for (Playable* clip : clips)
        if (time < clip->start || time >= clip->end) SetPlaying(*clip, false, frame);
    StartClips(frame);
    TellPlaying(&PlayableBehaviour::BeforeFrame, frame);
    TellPlaying(&PlayableBehaviour::OnFrame, frame);
}

void PlayableGraph::StartClips(const FrameData& frame) {
    if (frame.isJump) nextClip = 0;
    // A clip that moves the play head ends this frame's starts; the next frame finds its own.
    for (; nextClip < clips.size() && !isJumpPending; ++nextClip) {
        Playable& clip = *clips[nextClip];
        if (clip.start > time) return;
        // Jumping to 5 skips a clip from 1 to 2, but an empty clip at exactly 5 still starts and
        // stops.
        const bool isSkipped = frame.isJump && clip.end <= time && clip.start < time;
        if (isSkipped) continue;

        const bool wasPaused = isPaused;
        SetPlaying(clip, true, frame);
        // Holding the play head at the pausing clip makes what has started by then the same at any frame rate.
        if (isPaused && !wasPaused && !frame.isJump && !isJumpPending) time = clip.start;
        // A step from 1.0 to 1.1 gives a clip from 1.02 to 1.05 both its start and its stop.
        if (time >= clip.end) SetPlaying(clip, false, frame);
    }
}

void PlayableGraph::StopAll(const FrameData& frame) {
    for (Playable* clip : clips) SetPlaying(*clip, false, frame);
    for (Playable& mixer : mixers) SetPlaying(mixer, false, frame);
}

void PlayableGraph::SetPlaying(Playable& playable, bool isPlaying, const FrameData& frame) {
    if (playable.isPlaying == isPlaying || (isPlaying && isStopped)) return;
    // Changed before the callback, so that a nested call finds the new state and does not tell the
    // clip twice.
    playable.isPlaying = isPlaying;
    UpdateTime(playable);
    const Callback callback = isPlaying ? &PlayableBehaviour::OnClipStart : &PlayableBehaviour::OnClipStop;
    Guarded("timeline clip", [&] { (*playable.behaviour.*callback)(playable, frame); });
}

void PlayableGraph::TellPlaying(Callback callback, const FrameData& frame) {
    const auto tell = [&](Playable& playable) {
        if (!playable.isPlaying) return;
        UpdateTime(playable);
        Guarded("timeline clip", [&] { (*playable.behaviour.*callback)(playable, frame); });
    };
    // Mixers come last and so see what their clips did this frame.
    for (Playable* clip : clips) tell(*clip);
    for (Playable& mixer : mixers) tell(mixer);
}

void PlayableGraph::TellAll(void (PlayableBehaviour::*callback)(Playable&)) {
    const auto tell = [&](Playable& playable) {
        Guarded("timeline clip", [&] { (*playable.behaviour.*callback)(playable); });
    };
    for (Playable& mixer : mixers) {
        tell(mixer);
        for (Playable& input : mixer.inputs) tell(input);
    }
}

void PlayableGraph::UpdateTime(Playable& playable) const {
    playable.time = std::clamp(time - playable.start, 0.0, playable.Duration());
}

}  // namespace Engine
