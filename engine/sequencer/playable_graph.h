#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/sequencer/timeline.h"

namespace Engine {

class PlayableDirector;

/// One run of a timeline: its behaviours, its play head, and the order in which they are told things.
/// A callback may pause, resume, seek or stop the run; whoever calls in must keep the graph alive meanwhile.
class PlayableGraph {
public:
    PlayableGraph(AssetRef<Timeline> timeline, const PlayableDirector& director);

    void Start();
    /// Moves the play head on by scaled seconds. Returns whether it has reached the end.
    bool Advance(float seconds);
    void Pause();
    void Resume();
    void Stop();

    bool IsPaused() const { return isPaused; }
    double Time() const { return time; }
    void SetTime(double seconds);
    void SetSpeed(float newSpeed) { speed = newSpeed; }

private:
    using Callback = void (PlayableBehaviour::*)(Playable&, const FrameData&);

    void Evaluate(const FrameData& frame);
    void StartClips(const FrameData& frame);
    void StopAll(const FrameData& frame);
    void SetPlaying(Playable& playable, bool isPlaying, const FrameData& frame);
    void TellPlaying(Callback callback, const FrameData& frame);
    void TellAll(void (PlayableBehaviour::*callback)(Playable&));
    void UpdateTime(Playable& playable) const;

    AssetRef<Timeline> timeline;
    std::vector<Playable> mixers;
    std::vector<Playable*> clips;  ///< Of all tracks, in the order of their starts.
    std::size_t nextClip = 0;      ///< The first that the play head has not reached.

    double time = 0;
    float speed = 1;
    bool isPaused = false;
    bool isStopped = false;
    bool isEvaluating = false;
    bool isJumpPending = true;
    bool isPausePending = false;  ///< A callback has paused; the stops follow once the frame is told.
};

}  // namespace Engine
