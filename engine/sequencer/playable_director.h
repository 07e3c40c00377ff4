#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/sequencer/timeline.h"

namespace Engine {

class PlayableGraph;

/// Plays a timeline on scaled time, in the frame's sequencer step (docs/timelines.md). It neither loops nor holds: at
/// the end the graph stops and the time returns to 0. Disabling or destroying the director stops the graph too.
/// Every operation may be called from inside a clip's callback.
class PlayableDirector final : public Component {
public:
    const AssetRef<Timeline>& GetTimeline() const { return timeline; }
    /// Stops whatever was playing or paused.
    void SetTimeline(AssetRef<Timeline> newTimeline);

    /// Plays the timeline from its start, in the place of whatever was playing.
    void Play(AssetRef<Timeline> newTimeline);
    /// Builds and starts the graph when there is none, and resumes it otherwise. Does nothing without a timeline.
    void Play();
    void Pause();
    void Resume();
    /// Ends the graph and sets the time to 0.
    void Stop();

    /// True right after `Play`, and at time scale 0; false while paused.
    bool IsPlaying() const;
    /// True while playing or paused.
    bool IsGraphValid() const { return graph != nullptr; }
    /// Scales the running graph's time. Each new graph starts with 1.
    void SetRootSpeed(float speed);

    double Time() const;
    /// Clips between the old time and the new are skipped. The next step shows exactly this time.
    void SetTime(double seconds);

    /// The object of a track; empty for a track that names none. Throws ContentError when the name finds nothing.
    Ref<GameObject> FindBinding(const TrackAsset& track) const;

    /// Declares the operations `Play()` and `Stop()`.
    void Describe(Fields& fields) override;

private:
    friend class DirectorSystem;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Advance(float seconds);

    AssetRef<Timeline> timeline;
    bool playOnAwake = false;
    std::map<std::string, Ref<GameObject>> bindings;

    std::shared_ptr<PlayableGraph> graph;
    double startTime = 0;  ///< Where the next graph begins.
};

/// Waits one frame, then until the director is gone or no longer playing (a pause ends the wait).
Routine WaitWhilePlaying(Ref<PlayableDirector> director);

}  // namespace Engine
