/*
 * Runs a controller's state machines and the clips played beside them, and turns both into one
 * pose per animation step. Advance moves the layers and takes due transitions, moves the private
 * clips, writes the pose, applies the look-at rig on top and last raises the events gathered on
 * the way. In each layer `showing` runs from oldest to newest: the last playhead is the newest
 * state, and the first is fully faded in. Playing clips and reading or setting parameters call
 * Prepare first, so they work before Awake.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <functional>
#include <span>

#include "engine/animation/animated_values.h"
#include "engine/assets/event.h"
#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/scene/active_list.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

/// Room for a change in mid-fade, so that an idle animator never allocates.
constexpr std::size_t UsualStatesShowing = 3;

struct AnimatorSystem {
    AnimatorSystem() {
        // The step holds `this`, so the system must stay where it was made.
        Application::AddStep(Phase::Animation, [this] {
            animators.ForEach([](Animator& animator) {
                animator.Advance(animator.IsUnscaledTime() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
            });
        });
    }

    ActiveList<Animator> animators;
};

AnimatedValues::Moment MomentOf(const AnimationClip* clip, double time, float length, bool loop) {
    // A looping time wraps, so 2.5 s in a length of 1 s samples at 0.5; any other stops at the
    // end. A length of 0 must not reach fmod, which would give NaN. The time becomes a float only
    // after wrapping, so long loops stay precise.
    return {clip, static_cast<float>(loop && length > 0 ? std::fmod(time, length) : std::min<double>(time, length))};
}

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("unscaledTime", unscaledTime);
    fields("keepStateOnDisable", keepStateOnDisable);
    fields("lookAt", lookAtRig);
    fields.Operation("Play", this, &Animator::PlayState);
}

void Animator::Awake() {
    Prepare();
}

void Animator::OnEnable() {
    RunWide<AnimatorSystem>().animators.Add(this);
}

void Animator::OnDisable() {
    RunWide<AnimatorSystem>().animators.Remove(this);
    // With no pose showing there is nothing to fade from, so whatever is entered or played before
    // the next step starts at full weight.
    hasPose = false;
    // Reset now and not on enabling, where it would undo a `Play` from a component that was enabled first.
    if (!GetGameObject()->ActiveInHierarchy() && !keepStateOnDisable) Reset();
}

void Animator::Prepare() {
    if (values) return;
    values = std::make_unique<AnimatedValues>(GetTransform());
    lookAtRig.Calibrate(*GetTransform());
    for (const Ref<Transform>& bone : lookAtRig.Bones()) values->AddBone(bone);
    // Binding reads the resting values from the scene, so every state's clip is bound up front,
    // before any of them has moved something.
    if (controller)
        for (const auto& layer : controller->Layers())
            for (const auto& state : layer.states) values->Bind(state.clip);
    // `values` is set by now, so a state hook that calls Play or SetParameter from in here does
    // not start Prepare again.
    Reset();
}

void Animator::Reset() {
    parameters.clear();
    // With the old playheads gone, Enter finds no state to leave: the entry hooks run, the exit
    // hooks do not.
    layers.clear();
    if (!controller) return;
    for (const auto& parameter : controller->Parameters()) parameters.push_back(parameter.initial);
    layers.resize(controller->Layers().size());
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        layers[layer].showing.reserve(UsualStatesShowing);
        // Each layer starts in its first state, so it needs at least one.
        Enter(layer, 0, 0, 0, false);
    }
}

bool Animator::HasParameter(std::string_view name) const {
    return controller && controller->FindParameter(name) >= 0;
}

double Animator::GetParameter(std::string_view name) {
    Prepare();
    const int index = controller ? controller->FindParameter(name) : -1;
    return index < 0 ? 0 : parameters[index];
}

void Animator::SetParameter(std::string_view name, double value) {
    Prepare();
    // A name that is not found is ignored here and reads as 0 in GetParameter.
    const int index = controller ? controller->FindParameter(name) : -1;
    if (index >= 0) parameters[index] = value;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!stateName.empty()) Play(StateHash(stateName), layer, normalizedTime);
}

// Enters the state in the first layer that has it, even for AnyLayer, and does nothing if none
// does. The start is given in lengths: 0.5 of a state of 4 s is 2 s, and negative values start at
// 0.
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Prepare();
    for (int i = 0; i < std::ssize(layers); ++i) {
        const AnimatorController::Layer& machine = controller->Layers()[i];
        const int state = layer == AnyLayer || layer == i ? machine.FindState(stateHash) : -1;
        if (state < 0) continue;
        const double time = std::max(normalizedTime, 0.0f) * static_cast<double>(machine.states[state].length);
        return Enter(i, state, time, machine.blend, false);
    }
}

const AnimatorController::State& Animator::StateOf(int layer, const Playhead& playhead) const {
    return controller->Layers()[layer].states[playhead.state];
}

AnimatorStateInfo Animator::InfoOf(int layer, const Playhead& playhead) const {
    const AnimatorController::State& state = StateOf(layer, playhead);
    // The normalized time is not wrapped, so a looping state in its third round reports between 2
    // and 3.
    return {state.hash, static_cast<float>(playhead.time / state.length), state.length};
}

AnimatorStateInfo Animator::CurrentState(int layer) {
    Prepare();
    // A layer that does not exist reports a time of 1, as a state at its end does.
    if (layer < 0 || layer >= std::ssize(layers)) return {.normalizedTime = 1};
    const LayerRun& run = layers[layer];
    // During a transition the state being left still counts as the current one, and it is second
    // to last. After Play the new state counts at once.
    return InfoOf(layer, run.showing[run.showing.size() - (run.isInTransition ? 2 : 1)]);
}

void Animator::Enter(int layer, int state, double time, float blend, bool isTransition) {
    LayerRun& run = layers[layer];
    const std::optional<Playhead> left = run.showing.empty() ? std::nullopt : std::optional(run.showing.back());
    // Without an earlier state, a pose to fade from or a blend time, the fade length is 0 and the
    // state covers the layer at once.
    const Playhead entered{.state = state, .time = time, .fadeLength = hasPose && left ? blend : 0};
    if (!entered.IsFadingIn())
        run.showing.clear();
    else if (!isTransition && left->IsFadingIn() && left->fadeElapsed == 0)
        run.showing.pop_back();  // It has not shown yet.
    run.showing.push_back(entered);
    run.isInTransition = isTransition && entered.IsFadingIn();

    // The hooks run once the layer is complete again and work on copies, because a hook may call
    // Play and change `showing`.
    if (left)
        for (const auto& hook : StateOf(layer, *left).hooks) hook->OnStateExit(*this, InfoOf(layer, *left), layer);
    for (const auto& hook : StateOf(layer, entered).hooks) hook->OnStateEnter(*this, InfoOf(layer, entered), layer);
}

void Animator::Advance(float seconds) {
    Prepare();
    for (int layer = 0; layer < std::ssize(layers); ++layer) AdvanceLayer(layer, seconds);
    AdvancePrivateClips(seconds);
    // Set after the layers have moved, so a transition in the very first step does not fade in
    // from a pose that was never shown. Set before the events, so that a clip played by one of
    // them does fade in.
    hasPose = true;
    WritePose();
    LookAt();
    RaiseEvents();
}

void Animator::AdvanceLayer(int layer, float seconds) {
    LayerRun& run = layers[layer];
    const double previousTime = run.showing.back().time;
    for (Playhead& playhead : run.showing) {
        playhead.time += seconds * StateOf(layer, playhead).speed;
        if (playhead.IsFadingIn()) playhead.fadeElapsed += seconds;
    }
    // Looks from the newest back to the first playhead that has finished fading in, and drops all
    // older ones, which it hides. If Walk is done in Idle, Walk, Run, then Walk and Run remain.
    // One is always found, since Enter clears the list for a state that does not fade.
    const auto covering =
        std::find_if_not(run.showing.rbegin(), run.showing.rend(), std::mem_fn(&Playhead::IsFadingIn));
    run.showing.erase(run.showing.begin(), std::prev(covering.base()));

    Playhead& current = run.showing.back();
    const AnimatorController::State& state = StateOf(layer, current);
    // Lets an event exactly at the starting time fire, in the state's first step only.
    const bool isFresh = std::exchange(current.isFresh, false);
    if (state.clip) QueueEvents(*state.clip, state.length, state.loop, previousTime, current.time, isFresh);

    run.isInTransition &= current.IsFadingIn();
    // A transition in progress holds back further ones, while a fade started by Play does not.
    if (run.isInTransition) return;
    if (const auto* transition = FindTransition(layer, previousTime))
        Enter(layer, transition->target, 0, transition->blend, true);
}

const AnimatorController::Transition* Animator::FindTransition(int layer, double previousTime) const {
    const Playhead& playhead = layers[layer].showing.back();
    const AnimatorController::State& state = StateOf(layer, playhead);
    const double before = previousTime / state.length;
    const double now = playhead.time / state.length;
    const auto isDue = [&](const AnimatorController::Transition& transition) {
        if (const std::optional<float>& exit = transition.exitTime) {
            if (now < *exit) return false;
            // A looping state with conditions gets one chance in each round, in the step that
            // crosses the exit time. With an exit at 0.75, going from 1.6 to 1.8 crosses it, as
            // the floors are 0 and 1; going from 1.8 to 1.9 does not. Other transitions stay due
            // from the exit time on.
            const bool isEachRound = state.loop && *exit <= 1 && !transition.conditions.empty();
            if (isEachRound && std::floor(now - *exit) == std::floor(before - *exit)) return false;
        }
        return std::ranges::all_of(transition.conditions, [&](const auto& condition) {
            return condition.Holds(parameters[condition.parameter]);
        });
    };
    // The first one that is due wins, so their order is their priority.
    for (const auto& transition : state.transitions)
        if (isDue(transition)) return &transition;
    return nullptr;
}

ClipGraph Animator::PlayClip(AssetRef<AnimationClip> clip, const ClipOptions& options) {
    if (!clip) return ClipGraph::None;
    Prepare();
    values->Bind(clip);
    const float blend = options.blend.value_or(layers.empty() ? 0 : controller->Layers().front().blend);
    const bool loop = options.loop.value_or(clip->IsLooping());
    // New clips go to the end, and WritePose therefore lays them over the earlier ones.
    privateClips.push_back({.graph = static_cast<ClipGraph>(++lastGraph),
                            .clip = std::move(clip),
                            .time = options.startTime,
                            .blend = blend,
                            .weight = hasPose ? 0.0f : 1.0f,
                            .loop = loop,
                            .isDriven = options.isDriven});
    return privateClips.back().graph;
}

Animator::PrivateClip* Animator::FindPrivateClip(ClipGraph graph) {
    const auto found = std::ranges::find(privateClips, graph, &PrivateClip::graph);
    // A stopping clip counts as gone: its handle can no longer move, keep or stop it.
    return found == privateClips.end() || found->isStopping ? nullptr : &*found;
}

void Animator::MovePrivateClip(PrivateClip& playing, double time) {
    QueueEvents(*playing.clip, playing.clip->Length(), playing.loop, playing.time, time,
                std::exchange(playing.isFresh, false));
    playing.time = time;
}

void Animator::SetClipTime(ClipGraph graph, double seconds, bool isJump) {
    PrivateClip* playing = FindPrivateClip(graph);
    if (!playing) return;
    // After a jump the span to search for events is empty, so the events that were skipped stay
    // silent.
    if (isJump) playing->time = seconds;
    MovePrivateClip(*playing, seconds);
}

void Animator::StopClip(ClipGraph graph) {
    if (PrivateClip* playing = FindPrivateClip(graph)) playing->isStopping = true;
}

void Animator::KeepClip(ClipGraph graph) {
    const PrivateClip* playing = FindPrivateClip(graph);
    if (!playing) return;
    // The clip can go at once and without a fade, because later poses start from its values.
    values->RestAt(MomentOf(playing->clip.Get(), playing->time, playing->clip->Length(), playing->loop));
    std::erase_if(privateClips, [&](const PrivateClip& other) { return other.graph == graph; });
}

void Animator::AdvancePrivateClips(float seconds) {
    bool isLaterFadingIn = false;
    // Goes from newest to oldest, so that a stopping clip knows whether a later one is still
    // fading in.
    for (auto playing = privateClips.rbegin(); playing != privateClips.rend(); ++playing) {
        // The weight moves in a straight line: with a blend of 0.5 s, a step of 0.1 s changes it
        // by 0.2. Without a blend one step is enough.
        const float step = playing->blend > 0 ? seconds / playing->blend : 1;
        if (playing->isStopping) {
            // A stopping clip keeps moving while it fades out but queues no more events.
            playing->time += seconds;
            // Giving way at once to a successor that is still fading in would let the state machine show through.
            if (!isLaterFadingIn || playing->blend <= 0) playing->weight -= step;
            continue;
        }
        playing->weight = std::min(playing->weight + step, 1.0f);
        isLaterFadingIn |= playing->weight < 1;
        // A driven clip moves only through SetClipTime.
        if (!playing->isDriven) MovePrivateClip(*playing, playing->time + seconds);
    }
    std::erase_if(privateClips, [](const PrivateClip& playing) { return playing.isStopping && playing.weight <= 0; });
}

void Animator::QueueEvents(const AnimationClip& clip, float length, bool loop, double from, double to,
                           bool includesStart) {
    if (clip.Events().empty()) return;
    const bool repeats = loop && length > 0;
    // Visits every round that the step touches, so a long step misses nothing. With a length of 2
    // s and an event at 0.5, going from 1.9 to 4.6 queues it for 2.5 and 4.5.
    const double lastRound = repeats ? std::floor(to / length) : 0;
    for (double round = repeats ? std::floor(from / length) : 0; round <= lastRound; ++round) {
        for (const AnimationEvent& event : clip.Events()) {
            const double time = round * length + event.time;
            // The start is left out and the end included, so an event on the border between two
            // steps fires once. Moving backwards queues nothing.
            if ((time > from || (includesStart && time == from)) && time <= to) dueEvents.push_back(event.call);
        }
    }
}

void Animator::RaiseEvents() {
    // The queue is emptied before the calls run, since a call may queue further events; those wait
    // for the next step.
    for (const Node& call : std::exchange(dueEvents, {}))
        Guarded("animation event", [&] { InvokeCall(GetGameObject(), call); });
}

void Animator::WritePose() {
    values->BeginPose();
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        const auto momentOf = [&](const Playhead& playhead) {
            const AnimatorController::State& state = StateOf(layer, playhead);
            return MomentOf(state.clip.Get(), playhead.time, state.length, state.loop);
        };
        const std::vector<Playhead>& showing = layers[layer].showing;
        const float weight = controller->Layers()[layer].weight;
        if (showing.size() == 1) {
            values->Lay(momentOf(showing.front()), weight);
            continue;
        }
        // Every playhead after the first is still fading in, so its fade length is above 0 and can
        // be divided by.
        values->BeginCrossFade(momentOf(showing.front()));
        for (const Playhead& playhead : std::span(showing).subspan(1))
            values->CrossFadeTo(momentOf(playhead), ApplyEase(Ease::InOut, playhead.fadeElapsed / playhead.fadeLength));
        values->LayCrossFade(weight);
    }
    // Private clips come after all layers and so lie on top of the state machine.
    for (const PrivateClip& playing : privateClips)
        values->Lay(MomentOf(playing.clip.Get(), playing.time, playing.clip->Length(), playing.loop),
                    ApplyEase(Ease::InOut, playing.weight));
    values->WritePose(controller && controller->KeepsValues());
}

void Animator::LookAt() {
    if (const std::size_t count = GetGameObject()->Components().size(); count != searchedComponents) {
        searchedComponents = count;
        ikListeners = GetGameObject()->GetComponents<IAnimatorIK>();
    }
    for (const Ref<IAnimatorIK>& listener : ikListeners)
        if (listener && dynamic_cast<Component&>(*listener).IsActiveAndEnabled()) listener->OnAnimatorIK();
    // Comes after the listeners, so that what they set for the look-at counts in this same step.
    lookAtRig.Apply(*GetTransform(), lookAtPosition, lookAtWeights);
}

// Takes its arguments by value, because the coroutine goes on after the caller's own objects may
// be gone.
Routine PlayToEnd(Ref<Animator> animator, std::string stateName) {
    if (!animator) co_return;
    animator->Play(stateName, 0);
    co_await NextFrame();
    co_await WaitForStateEnd(animator);
}

}  // namespace Engine
