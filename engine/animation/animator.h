#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/look_at_rig.h"
#include "engine/scene/component.h"

namespace Engine {

class AnimatedValues;

/// For a component on an animator's object: called in each animation step, after the pose is written and before the
/// look-at turns it. This is the place to set the look-at weights and position.
class IAnimatorIK {
public:
    virtual void OnAnimatorIK() = 0;

protected:
    ~IAnimatorIK() = default;
};

/// One clip that plays on an animator outside its state machine.
enum class ClipGraph { None = 0 };

struct ClipOptions {
    std::optional<float> blend;  ///< Seconds to fade in and out; the base layer's by default.
    std::optional<bool> loop;    ///< The clip's own setting by default.
    float startTime = 0;
    bool isDriven = false;  ///< The time moves only by `SetClipTime`.
};

/// Plays clips on its object and those below it, between the sequencer and the late steps (docs/animation.md).
///
/// Every operation works at any time, also before `Awake` and while disabled; only the stepping stops then, and the
/// animated values stay as they are. Deactivating the object resets states and parameters, unless they are kept.
class Animator final : public Component {
public:
    static constexpr int AnyLayer = -1;

    Animator();
    ~Animator() override;

    const AssetRef<AnimatorController>& Controller() const { return controller; }
    void SetUnscaledTime(bool isUnscaled) { unscaledTime = isUnscaled; }
    bool IsUnscaledTime() const { return unscaledTime; }
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable = keep; }

    /// The state is current at once, with the given time, even if it was playing already. An unknown state or layer,
    /// or an empty name, does nothing.
    void Play(std::string_view stateName, int layer = AnyLayer, float normalizedTime = 0);
    void Play(int stateHash, int layer = AnyLayer, float normalizedTime = 0);
    /// During a transition, the state being left. A layer that does not exist reports an unnamed state that has ended.
    AnimatorStateInfo CurrentState(int layer = 0);

    /// A parameter that does not exist reads as 0 and ignores writes.
    bool HasParameter(std::string_view name) const;
    bool GetBool(std::string_view name) { return GetParameter(name) != 0; }
    int GetInteger(std::string_view name) { return static_cast<int>(GetParameter(name)); }
    float GetFloat(std::string_view name) { return static_cast<float>(GetParameter(name)); }
    void SetBool(std::string_view name, bool value) { SetParameter(name, value); }
    void SetInteger(std::string_view name, int value) { SetParameter(name, value); }
    void SetFloat(std::string_view name, float value) { SetParameter(name, value); }

    /// Plays a clip in a private graph, over the state machine and over earlier such clips, until `StopClip`.
    /// An empty clip gives `ClipGraph::None`; the other operations ignore that, and any graph that has ended.
    ClipGraph PlayClip(AssetRef<AnimationClip> clip, const ClipOptions& options = {});
    /// Raises the events on the way there, unless it is a jump.
    void SetClipTime(ClipGraph graph, double seconds, bool isJump = false);
    void StopClip(ClipGraph graph);
    /// Ends the graph at once and makes its present values those that the objects rest at.
    void KeepClip(ClipGraph graph);

    /// Both hold until they are set again.
    void SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
        lookAtWeights = {weight, body, head, eyes, clamp};
    }
    void SetLookAtPosition(Vector3 position) { lookAtPosition = position; }
    const LookAtWeights& GetLookAtWeights() const { return lookAtWeights; }

    /// Moves on by `seconds` and writes the pose. The frame does this for every enabled animator; tools may too.
    void Advance(float seconds);

    /// Declares the operation `Play(state)`.
    void Describe(Fields& fields) override;

private:
    struct Playhead {
        int state = 0;
        double time = 0;  ///< Seconds into the clip, not wrapped.
        bool isFresh = true;
        float fadeElapsed = 0;
        float fadeLength = 0;

        bool IsFadingIn() const { return fadeElapsed < fadeLength; }
    };
    struct LayerRun {
        /// Each fades in over the mixture of those before it, so a change in mid-fade shows no jump. The last is
        /// current.
        std::vector<Playhead> showing;
        bool isInTransition = false;
    };
    struct PrivateClip {
        ClipGraph graph;
        AssetRef<AnimationClip> clip;
        double time;
        float blend;
        float weight;
        bool loop;
        bool isDriven;
        bool isFresh = true;
        bool isStopping = false;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Prepare();
    void Reset();
    void PlayState(const std::string& stateName) { Play(stateName); }
    double GetParameter(std::string_view name);
    void SetParameter(std::string_view name, double value);
    const AnimatorController::State& StateOf(int layer, const Playhead& playhead) const;
    AnimatorStateInfo InfoOf(int layer, const Playhead& playhead) const;
    void Enter(int layer, int state, double time, float blend, bool isTransition);
    void AdvanceLayer(int layer, float seconds);
    const AnimatorController::Transition* FindTransition(int layer, double previousTime) const;
    void AdvancePrivateClips(float seconds);
    PrivateClip* FindPrivateClip(ClipGraph graph);
    void MovePrivateClip(PrivateClip& playing, double time);
    void QueueEvents(const AnimationClip& clip, float length, bool loop, double from, double to, bool includesStart);
    void RaiseEvents();
    void WritePose();
    void LookAt();

    AssetRef<AnimatorController> controller;
    bool unscaledTime = false;
    bool keepStateOnDisable = false;
    LookAtRig lookAtRig;

    std::unique_ptr<AnimatedValues> values;
    std::vector<double> parameters;
    std::vector<LayerRun> layers;
    std::vector<PrivateClip> privateClips;
    std::vector<Node> dueEvents;
    int lastGraph = 0;
    bool hasPose = false;  ///< Something has been shown that a state change can fade from.

    LookAtWeights lookAtWeights;
    Vector3 lookAtPosition{};
    std::vector<Ref<IAnimatorIK>> ikListeners;
    std::size_t searchedComponents = 0;
};

/// Waits until the layer's current state has a normalised time of at least 1, or the animator is gone. It does not
/// suspend when that holds already.
inline auto WaitForStateEnd(Ref<Animator> animator, int layer = 0) {
    return WaitUntil([=] { return !animator || animator->CurrentState(layer).normalizedTime >= 1; });
}

/// Plays a state of the base layer from its start, waits one frame, then waits for the state's end. Without an
/// animator it ends at once.
Routine PlayToEnd(Ref<Animator> animator, std::string stateName);

}  // namespace Engine
