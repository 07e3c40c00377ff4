/*
 * Turns the authored description of parameters, layers, states and transitions into the vectors
 * that an animator runs on. The authored fields are kept as nodes, and each change of them
 * rebuilds the results from the start. Parameters are built before layers, because a condition
 * stores the index of its parameter. Within a layer, the names of all states are entered before
 * their contents, because a transition stores the index of its target. Input that makes no sense
 * is reported through `Fail` on the node that holds it.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

/// A clip that is a single pose is over after any frame.
constexpr float ShortestStateLength = 0.001f;

// What a state may say in its node, before defaults are settled. `length` and `loop` stay empty
// when unset, so that `BuildState` can fall back on the clip.
struct StateDescription {
    AssetRef<AnimationClip> clip;
    AnimationClip::Description ownClip;
    std::optional<float> length;
    std::optional<bool> loop;
    float speed = 1;
    Node transitions;
    Node next;
    Node hooks;

    void Describe(Fields& fields) {
        fields("clip", clip);
        // Read at the same level as the state's own keys, so a state can hold curves and events
        // directly.
        ownClip.Describe(fields);
        fields("length", length);
        fields("loop", loop);
        fields("speed", speed);
        fields("transitions", transitions);
        fields("next", next);
        fields("hooks", hooks);
    }
};

// Brings switches and numbers into one double: "true" gives 1, "false" gives 0, and "2.5" gives
// 2.5. Initial values and condition operands both pass through here, so they compare alike.
double ReadParameterValue(const Node& node) {
    const std::string& text = node.AsString();
    return text == "true" || text == "false" ? node.AsBool() : node.AsDouble();
}

// Needs the names and hashes that `BuildLayer` enters first; the contents of the target may still
// be unbuilt.
int ReadTarget(const Node& name, const AnimatorController::Layer& layer) {
    const int state = layer.FindState(StateHash(name.AsString()));
    if (state < 0) name.Fail(fmt::format("this layer has no state \"{}\"", name.AsString()));
    return state;
}

std::shared_ptr<StateMachineBehaviour> ReadHook(const Node::Entry& entry) {
    // The entry's key is the hook's type and its value holds the hook's fields. A null value
    // becomes an empty map, so a hook without settings can be just its key.
    Node description = entry.value.IsNull() ? entry.value.Derive(Node::Map()) : entry.value;
    description.Set("type", entry.value.Derive(Node::Scalar(entry.key)));
    std::shared_ptr<StateMachineBehaviour> hook;
    ReadContext context;
    ReadValue(hook, description, context);
    return hook;
}

}  // namespace

// Equality is exact, without a tolerance, so a float that is computed may miss its operand by a
// rounding error.
bool AnimatorController::Condition::Holds(double value) const {
    switch (comparison) {
        case Comparison::Equal: return value == operand;
        case Comparison::NotEqual: return value != operand;
        case Comparison::Less: return value < operand;
        case Comparison::AtMost: return value <= operand;
        case Comparison::Greater: return value > operand;
        case Comparison::AtLeast: return value >= operand;
    }
    return false;
}

int AnimatorController::Layer::FindState(int hash) const {
    const auto found = std::ranges::find(states, hash, &State::hash);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? -1 : static_cast<int>(found - parameters.begin());
}

void AnimatorController::LayerDescription::Describe(Fields& fields) {
    fields("name", name);
    fields("weight", weight);
    fields("blend", blend);
    fields("states", states);
}

void AnimatorController::Describe(Fields& fields) {
    fields("clips", clipSource);
    fields("parameters", authoredParameters);
    // The base layer's fields stand at the top level of the controller, so one with a single layer
    // needs no `layers` list.
    baseLayer.Describe(fields);
    fields("layers", upperLayers);
    fields("keepValues", keepValues);
}

void AnimatorController::OnFieldsChanged() {
    parameters.clear();
    for (const Node::Entry& entry : authoredParameters.Entries())
        parameters.push_back({entry.key, ReadParameterValue(entry.value)});
    // Replaces the old layers. The base layer gets index 0, so the first of `upperLayers` becomes
    // layer 1.
    layers = {BuildLayer(baseLayer)};
    for (const LayerDescription& description : upperLayers) layers.push_back(BuildLayer(description));
}

AnimatorController::Layer AnimatorController::BuildLayer(const LayerDescription& description) const {
    Layer layer{.name = description.name, .weight = description.weight, .blend = description.blend};
    const auto& entries = description.states.Entries();
    // Names first, since a transition may lead to a later state.
    for (const Node::Entry& entry : entries) layer.states.push_back({.name = entry.key, .hash = StateHash(entry.key)});
    // Each state replaces its placeholder at the same index, which keeps the targets already
    // resolved valid.
    for (std::size_t i = 0; i < entries.size(); ++i) layer.states[i] = BuildState(entries[i], layer);
    // Keeps index 0 valid as the default state, here unnamed and without a clip.
    if (entries.empty()) layer.states.emplace_back();
    return layer;
}

AnimatorController::State AnimatorController::BuildState(const Node::Entry& entry, const Layer& layer) const {
    StateDescription description;
    ReadContext context;
    ReadValue(description, entry.value, context);

    // The clip comes from the state's own curves and events, from its `clip` key, or else from
    // `clipSource` under the state's name: source "hero" and state "Run" give "hero#Run". A `clip`
    // key that is present but reads as empty prevents that last step, and the state stays without
    // a clip.
    if (!description.ownClip.IsEmpty()) {
        if (description.clip) entry.value.Fail("a state names a clip or has its own curves and events, not both");
        description.clip = MakeAsset<AnimationClip>();
        description.clip->Add(description.ownClip);
    } else if (!description.clip && !clipSource.empty() && !(entry.value.IsMap() && entry.value.Find("clip"))) {
        ReadValue(description.clip, entry.value.Derive(Node::Scalar(clipSource + "#" + entry.key)), context);
    }
    if (description.speed < 0) entry.value.Fail("a state cannot play backwards");

    const AnimationClip* clip = description.clip.Get();
    // An explicit length or loop wins over the clip's. Without either, the length is 1 and the
    // state does not loop. A clip of length 0 gives 0.001, so the length stays above 0.
    State state{
        .name = entry.key,
        .hash = StateHash(entry.key),
        .clip = description.clip,
        .length = std::max(description.length.value_or(clip ? clip->Length() : 1), ShortestStateLength),
        .speed = description.speed,
        .loop = description.loop.value_or(clip && clip->IsLooping()),
        .transitions = ReadTransitions(description.transitions, layer),
    };
    // `next` is short for a transition without conditions at the state's end. It is added after
    // the listed transitions, so it comes last in their order.
    if (!description.next.IsNull())
        state.transitions.push_back(
            {.target = ReadTarget(description.next, layer), .exitTime = 1, .blend = layer.blend});
    for (const Node::Entry& hook : description.hooks.Entries()) state.hooks.push_back(ReadHook(hook));
    return state;
}

std::vector<AnimatorController::Transition> AnimatorController::ReadTransitions(const Node& list,
                                                                                const Layer& layer) const {
    std::vector<Transition> transitions;
    for (const Node& node : list.Items()) {
        node.AllowKeys({"to", "when", "exitTime", "blend"});
        Transition transition{.target = ReadTarget(node["to"], layer), .blend = layer.blend};
        // A single condition is wrapped in a list, so that one loop serves both forms.
        if (const Node* when = node.Find("when"))
            for (const Node& condition : when->IsList() ? when->Items() : std::vector{*when})
                transition.conditions.push_back(ReadCondition(condition));
        if (const Node* blend = node.Find("blend")) transition.blend = blend->AsFloat();
        // With neither conditions nor an exit time there would be nothing to wait for, so such a
        // transition waits for the end of the state. One with conditions alone keeps `exitTime`
        // empty.
        if (const Node* exitTime = node.Find("exitTime"))
            transition.exitTime = exitTime->AsFloat();
        else if (transition.conditions.empty())
            transition.exitTime = 1;
        transitions.push_back(std::move(transition));
    }
    return transitions;
}

AnimatorController::Condition AnimatorController::ReadCondition(const Node& node) const {
    std::vector<std::string> words;
    std::istringstream text(node.AsString());
    for (std::string word; text >> word;) words.push_back(word);
    // "Grounded" becomes "Grounded != 0", and "not Grounded" becomes "Grounded == 0". Words are
    // split at white space only, so "Speed>2" counts as one name and fails below as an unknown
    // parameter.
    if (words.size() == 1) words = {words[0], "!=", "0"};
    if (words.size() == 2 && words[0] == "not") words = {words[1], "==", "0"};

    // The order must match the values of `Comparison`, since the position found is cast to it: ">"
    // is at 4, which is `Greater`.
    constexpr std::array<std::string_view, 6> Signs{"==", "!=", "<", "<=", ">", ">="};
    const auto sign = words.size() == 3 ? std::ranges::find(Signs, words[1]) : Signs.end();
    if (sign == Signs.end()) node.Fail("expected a condition such as \"Name\", \"not Name\" or \"Name > 2\"");
    const int parameter = FindParameter(words[0]);
    if (parameter < 0) node.Fail(fmt::format("unknown parameter \"{}\"", words[0]));
    return {parameter, static_cast<Condition::Comparison>(sign - Signs.begin()),
            ReadParameterValue(node.Derive(Node::Scalar(words[2])))};
}

}  // namespace Engine
