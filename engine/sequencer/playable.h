#pragma once

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"

namespace Engine {

class Playable;

struct FrameData {
    float deltaTime = 0;  ///< The frame's scaled time, times the root speed.
    /// The play head was put where it is (by playing, resuming or setting the time) and did not travel there.
    bool isJump = false;
};

/// What a clip or a track's mixer does during one run of a timeline. A mixer is started and stopped like a clip that
/// spans the whole timeline. A member routine keeps its behaviour alive beyond the run.
class PlayableBehaviour : public std::enable_shared_from_this<PlayableBehaviour> {
public:
    virtual ~PlayableBehaviour() = default;

    /// A track's mixer is told before its clips.
    virtual void OnGraphStart(Playable&) {}
    /// Every behaviour is told, whether it ever started or not.
    virtual void OnGraphStop(Playable&) {}
    /// The play head has entered the clip, or the director has resumed inside it.
    virtual void OnClipStart(Playable&, const FrameData&) {}
    /// The play head has left the clip, or the director has paused or stopped inside it.
    virtual void OnClipStop(Playable&, const FrameData&) {}
    /// Each frame while playing, after the stops and starts: first `BeforeFrame` for all, then `OnFrame`.
    virtual void BeforeFrame(Playable&, const FrameData&) {}
    virtual void OnFrame(Playable&, const FrameData&) {}
};

/// A clip or a mixer in a running graph. Do not keep it beyond a callback.
class Playable {
public:
    /// Seconds since the clip's start, within its length.
    double Time() const { return time; }
    double Duration() const { return static_cast<double>(end) - start; }
    bool IsPlaying() const { return isPlaying; }
    /// The track's object; empty when it has none.
    const Ref<GameObject>& Binding() const { return binding; }

    /// A mixer's clips, in the order of their starts.
    std::vector<Playable>& Inputs() { return inputs; }
    /// Throws when the behaviour is not a `T`.
    template <class T>
    T& Behaviour() const {
        return dynamic_cast<T&>(*behaviour);
    }

private:
    friend class PlayableGraph;

    std::shared_ptr<PlayableBehaviour> behaviour;
    Ref<GameObject> binding;
    std::vector<Playable> inputs;
    float start = 0;
    float end = 0;
    double time = 0;
    bool isPlaying = false;
};

/// The `T` that a binding stands for: the object's own, else the first below it.
template <class T>
Ref<T> BoundComponent(const Ref<GameObject>& binding) {
    return binding ? binding->GetComponentInChildren<T>(true) : Ref<T>();
}

}  // namespace Engine
