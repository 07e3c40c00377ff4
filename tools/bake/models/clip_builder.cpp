/*
 * Turns the clip descriptions into frames sampled at even steps. For each clip, keys are read as
 * full poses over a base and waves as poses to add; every frame then blends the keys around its
 * time, sums the waves and hands both to Solve. Reading the keys also settles the clip's length,
 * which the waves and the sampling divide by.
 */
#include "tools/bake/models/clip_builder.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/models/pose_library.h"

namespace Bake::Models {
namespace {

constexpr float FramesPerSecond = 30;

/// How a key is approached. `Through` passes it without slowing, on a curve shaped by its neighbours.
enum class Approach { InOut = 0, Linear = 1, In = 2, Out = 3, OutBack = 4, Through = 5 };

struct Key {
    float time;
    Approach approach;
    Pose pose;
};

/// A pose added in and out again by a sine.
struct Wave {
    Pose pose;
    float cycles;
    float phase;
    std::optional<vec2> during;

    // `during` limits the wave to a span, over whose first and last fifth it fades. For (1, 3),
    // time 1.2 gives progress 0.1 and half strength; time 4 gives 1.5, and the envelope is 0.
    // Phase counts in cycles, so 0.25 starts at the peak.
    float WeightAt(float time, float length) const {
        const vec2 span = during.value_or(vec2(0, length));
        const float progress = (time - span.x) / (span.y - span.x);
        const float envelope = during ? glm::smoothstep(0.0f, 0.2f, std::min(progress, 1 - progress)) : 1;
        return std::sin(glm::two_pi<float>() * (progress * cycles + phase)) * envelope;
    }
};

// Each curve runs from 0 to 1. OutBack overshoots on the way, reaching about 1.07 at t = 0.75.
// Through falls to the default because Blend shapes it itself.
float Eased(Approach approach, float t) {
    const float left = 1 - t;
    switch (approach) {
        case Approach::InOut: return t * t * (3 - 2 * t);
        case Approach::In: return t * t;
        case Approach::Out: return 1 - left * left;
        case Approach::OutBack: return t * t * (3 - 2 * t) + 3.5f * t * t * t * left * left * (1 + 2 * t);
        default: return t;
    }
}

// The result points into `keys`, which must outlive it. With keys at 0, 1 and 2, time 1 starts the
// step from the second to the third, and time 2 yields the last key alone.
std::vector<WeightedPose> Blend(const std::vector<Key>& keys, float time, bool loop) {
    const int last = static_cast<int>(keys.size()) - 1;
    const int to = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    if (to == 0 || to > last) return {{&keys[std::min(to, last)].pose, 1}};

    const int from = to - 1;
    const float t = Eased(keys[to].approach, (time - keys[from].time) / (keys[to].time - keys[from].time));
    if (keys[to].approach != Approach::Through) return {{&keys[from].pose, 1 - t}, {&keys[to].pose, t}};

    // The first and last keys of a loop are one and the same.
    const int before = from > 0 ? from - 1 : (loop ? last - 1 : 0), after = to < last ? to + 1 : (loop ? 1 : last);
    // A cubic whose slope at a key is half the difference between its neighbours. The weights sum
    // to 1: at t = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
    const float ramp = t * t * (3 - 2 * t), leaving = t * (1 - t) * (1 - t) / 2, arriving = t * t * (1 - t) / 2;
    return {{&keys[before].pose, -leaving},
            {&keys[from].pose, 1 - ramp + arriving},
            {&keys[to].pose, ramp + leaving},
            {&keys[after].pose, -arriving}};
}

std::vector<Key> ReadKeys(const Node& clip, const Pose& base, const PoseLibrary& library) {
    const Node* ease = clip.Find("ease");
    const Approach usual = ease ? ease->AsEnum<Approach>() : Approach::InOut;
    std::vector<Key> keys;
    for (const auto& [label, pose] : Optional(clip, "keys").Entries()) {
        // A label holds the time and, after a space, an approach that replaces the clip's usual
        // one for this key.
        const size_t gap = label.find(' ');
        Key key{pose.Derive(Node::Scalar(label.substr(0, gap))).AsFloat(), usual, base};
        if (gap != std::string::npos)
            key.approach = pose.Derive(Node::Scalar(label.substr(gap + 1))).AsEnum<Approach>();
        // Equal times are refused too, as Blend divides by the gap between keys.
        if (!keys.empty() && key.time <= keys.back().time) pose.Fail("keys must be in order of time");
        // Each key adds to a fresh copy of the base, so nothing carries over from the key before.
        key.pose.Add(library.Read(pose));
        keys.push_back(std::move(key));
    }
    if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), {0, usual, base});
    // A longer length brings the clip back to its first pose: keys at 0 and 1 with length 2 gain a
    // third at 2. A shorter length has no effect.
    if (const float length = ValueOr(clip, "length", 0.0f); length > keys.back().time)
        keys.push_back({length, usual, keys.front().pose});
    if (keys.back().time <= 0) clip.Fail("a clip needs a length or a key after time 0");
    return keys;
}

std::vector<Wave> ReadWaves(const Node& clip, const PoseLibrary& library) {
    std::vector<Wave> waves;
    for (const Node& node : OneOrMany(Optional(clip, "waves"))) {
        node.AllowKeys({"pose", "cycles", "phase", "during"});
        Wave wave{library.Read(node["pose"]), ValueOr(node, "cycles", 1.0f), ValueOr(node, "phase", 0.0f), {}};
        if (const Node* during = node.Find("during")) wave.during = during->AsVector2();
        waves.push_back(std::move(wave));
    }
    return waves;
}

Clip Sample(std::string name, const Node& node, const Node& base, const Model& model, const PoseLibrary& library) {
    const std::vector<Key> keys = ReadKeys(node, library.Read(base), library);
    const std::vector<Wave> waves = ReadWaves(node, library);
    Clip clip{.name = std::move(name), .length = keys.back().time, .loop = ValueOr(node, "loop", false)};
    // Rounds to whole intervals and stretches them to fit, so the last frame falls on the clip's
    // end. A length of 0.5 gives 15 intervals and 16 frames; 0.01 rounds to 0 and is raised to one
    // interval.
    const int intervals = std::max(1, static_cast<int>(std::round(clip.length * FramesPerSecond)));
    for (int frame = 0; frame <= intervals; ++frame) {
        const float time = clip.length * frame / intervals;
        Pose extra;
        for (const Wave& wave : waves) extra.Add(wave.pose, wave.WeightAt(time, clip.length));
        clip.frames.push_back(Solve(model.skeleton, library.Limbs(), Blend(keys, time, clip.loop), extra));
    }
    return clip;
}

}  // namespace

std::vector<Clip> BuildClips(const Description& description, const Model& model) {
    const PoseLibrary library(description, model);
    const Node section = description.Section("clips");
    std::vector<Clip> clips;
    for (const auto& [name, clip] : section.Entries()) {
        clip.AllowKeys({"base", "bases", "length", "loop", "ease", "keys", "waves"});
        // With `bases`, the clip is made once for each and not under its plain name: base `a` and
        // clip `walk` give `a_walk`.
        if (!clip.Find("bases")) clips.push_back(Sample(name, clip, Optional(clip, "base"), model, library));
        for (const Node& base : Optional(clip, "bases").Items())
            clips.push_back(Sample(base.AsString() + "_" + name, clip, base, model, library));
    }
    return clips;
}

}  // namespace Bake::Models
