/*
 * Plans one bake job per effect recipe and synthesises the sound in it. The job parses the recipe
 * and hands it to a fresh Synthesiser, whose Render walks a tree of layers: Place decides when and
 * how each layer sounds, and Sound makes it, filters it and shapes it, going back into Layers for
 * nested ones. Render then closes the loop or trims the tail, and sets the level last. One random
 * generator serves the whole recipe, so the order of the draws is part of the result: adding or
 * moving a layer changes the noise and variation of those after it.
 */
#include "tools/bake/sound/effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/base/node.h"
#include "tools/bake/frame/files.h"
#include "tools/bake/frame/plan.h"
#include "tools/bake/sound/filters.h"
#include "tools/bake/sound/music.h"

using Engine::Node;
using Engine::Vector2;

namespace Bake {
namespace {

// Optional: without it the synthesiser gets an empty map, and a `use` fails with a message naming
// this path.
constexpr char PartsPath[] = "Audio/Shared.sound-parts.yaml";
// A full circle in radians, so that phases can be counted in turns.
constexpr float Turn = 2 * std::numbers::pi_v<float>;
/// How far a layer that lasts for a whole loop runs on into its own beginning.
constexpr float OverlapSeconds = 1;
// Counted in steps through `layers` and `use`; it stops a part that uses itself before the stack
// runs out.
constexpr int DeepestNesting = 12;

enum class Wave { Sine = 0, Saw = 1, Noise = 2 };

float Number(const Node& map, std::string_view key, float fallback) {
    const Node* value = map.Find(key);
    return value ? value->AsFloat() : fallback;
}

/// One number, or a list of them.
std::vector<float> Numbers(const Node& map, std::string_view key, float fallback) {
    const Node* value = map.Find(key);
    // A missing key and a lone number both become a list of one. With the check for empty lists
    // below, callers can take the last value or a modulo of the size.
    if (!value || !value->IsList()) return {Number(map, key, fallback)};
    std::vector<float> numbers;
    for (const Node& item : value->Items()) numbers.push_back(item.AsFloat());
    if (numbers.empty()) value->Fail("expected at least one number");
    return numbers;
}

/// The smooth line through `values`, spread evenly from `share` 0 to 1.
float Along(const std::vector<float>& values, float share) {
    // With values 100, 200 and 400 and a share of 0.75, the place is 1.5, halfway from the second
    // to the third, which gives 300. The smoothstep levels the curve out at each value, so there
    // are no corners.
    const float place = share * static_cast<float>(values.size() - 1);
    const size_t index = static_cast<size_t>(place);
    // A share of 1, or a list of one, has no next value to blend with.
    if (index + 1 >= values.size()) return values.back();
    return std::lerp(values[index], values[index + 1], glm::smoothstep(0.0f, 1.0f, place - static_cast<float>(index)));
}

// The ratio of frequencies for an interval: 12 gives 2, -12 gives 0.5 and 0 gives 1.
float Semitones(float count) {
    return std::exp2(count / 12);
}

/// Turns the layers of one recipe into sound.
class Synthesiser {
public:
    // Keeps its own parts, because Part returns references into them, but only borrows the
    // workspace, which must outlive it. A recipe without a seed starts from 1, so its draws are
    // the same at every bake.
    Synthesiser(const Node& recipe, Node parts, Workspace& workspace)
        : parts(std::move(parts)),
          workspace(workspace),
          loopSeconds(Number(recipe, "loop", 0)),
          isStereo(recipe.Find("stereo") && recipe["stereo"].AsBool()),
          random(recipe.Find("seed") ? recipe["seed"].AsInt() : 1) {}

    bool IsStereo() const { return isStereo; }

    Signal Render(const Node& recipe) {
        recipe.AllowKeys({"loop", "stereo", "seed", "level", "peak", "layers"});
        Signal signal = Layers(recipe["layers"], 1, 0);
        if (loopSeconds > 0) {
            CloseLoop(signal, FramesIn(loopSeconds));
        } else {
            // Only the end is trimmed, so a pause that the recipe puts before its first sound
            // survives. A wholly silent signal comes out empty, which SetLevel rejects.
            TrimSilence(signal, -60, true);
            FadeEdges(signal, 0, 0.01f);
        }
        // Without `level` the scale set here is replaced by the next line, but the call still
        // stops a silent signal before the division by its peak.
        SetLevel(signal, Number(recipe, "level", 0));
        if (!recipe.Find("level")) Scale(signal, Gain(recipe["peak"].AsFloat()) / Peak(signal));
        return signal;
    }

private:
    /// From -1 to 1; unlike the standard distributions, the same with every library.
    float Draw() { return static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1; }

    /// `tune` scales every frequency.
    Signal Layers(const Node& layers, float tune, int depth) {
        if (depth > DeepestNesting) layers.Fail("layers are nested too deeply; does a part use itself?");
        Signal sum;
        for (const Node& layer : layers.Items()) Place(sum, layer, tune, depth);
        return sum;
    }

    void Place(Signal& sum, const Node& layer, float tune, int depth) {
        layer.AllowKeys({"wave",   "layers", "use", "score", "length", "pitch",  "partials", "vibrato", "low",
                         "band",   "high",   "q",   "drive", "attack", "decay",  "shape",    "tremolo", "flutter",
                         "reverb", "gain",   "pan", "notes", "at",     "repeat", "scatter",  "vary"});
        // The notes are taken in turn by the starts: two notes over three starts play first,
        // second, first.
        const std::vector<float> notes = Numbers(layer, "notes", 0);
        const Engine::Vector3 vary = layer.Find("vary") ? layer["vary"].AsVector3() : Engine::Vector3(0);
        const std::vector<float> starts = Starts(layer);
        for (size_t index = 0; index < starts.size(); ++index) {
            // The draws for note, gain and pan are made even where `vary` is zero, so adding it to
            // a layer leaves the random values that follow as they were.
            const float note = notes[index % notes.size()] + vary.x * Draw();
            // Variation only makes a sounding quieter: a gain of -6 with a variation of 3 lands
            // between -9 and -6 decibels.
            const float gain = Gain(Number(layer, "gain", 0) - vary.y * std::abs(Draw()));
            const float pan = std::clamp(Number(layer, "pan", 0) + vary.z * Draw(), -1.0f, 1.0f);
            // The squares of the two sides add up to 2 at every pan, which keeps the power steady:
            // 0 gives 1 and 1, and -1 gives about 1.41 and 0. The clamp above keeps both roots
            // real.
            const Vector2 sides = isStereo ? Vector2(std::sqrt(1 - pan), std::sqrt(1 + pan)) : Vector2(1);
            // Each start is rendered anew, so repeated noise is not a copy. The note multiplies
            // the tune passed in, so an octave inside an octave sounds two octaves up.
            AddSignal(sum, Sound(layer, tune * Semitones(note), depth), FramesIn(starts[index]), sides * gain);
        }
    }

    // With `at` of 0 and 2 and `repeat` of 2 and 0.5, the starts are 0, 0.5, 2 and 2.5. Scatter
    // puts several soundings in each of those places, each delayed by a random part of its second
    // number.
    std::vector<float> Starts(const Node& layer) {
        const Vector2 repeat = layer.Find("repeat") ? layer["repeat"].AsVector2() : Vector2(1, 0);
        const Vector2 scatter = layer.Find("scatter") ? layer["scatter"].AsVector2() : Vector2(1, 0);
        std::vector<float> starts;
        for (const float at : Numbers(layer, "at", 0)) {
            for (float round = 0; round < repeat.x; ++round) {
                for (float count = 0; count < scatter.x; ++count) {
                    starts.push_back(at + round * repeat.y + std::abs(Draw()) * scatter.y);
                }
            }
        }
        return starts;
    }

    /// One sounding of a layer.
    Signal Sound(const Node& layer, float tune, int depth) {
        const bool isWave = layer.Find("wave");
        // Such a wave is made one overlap longer than the loop, 11 seconds for a loop of 10.
        // CloseLoop later folds the extra second onto the beginning.
        const bool fillsLoop = isWave && !layer.Find("length") && loopSeconds > 0;
        // The first key found wins, in the order `wave`, `use`, `score`, `layers`. A score is
        // played as written; the tune reaches only its filters.
        Signal signal =
            isWave ? Oscillate(layer, fillsLoop ? loopSeconds + OverlapSeconds : layer["length"].AsFloat(), tune)
            : layer.Find("use")   ? Layers(Part(layer["use"]), tune, depth + 1)
            : layer.Find("score") ? Score(layer["score"])
                                  : Layers(layer["layers"], tune, depth + 1);
        ApplyFilters(signal, layer, tune);
        // Whatever the filters took, every wave starts out equally loud, so that gains can be compared.
        if (isWave || layer.Find("score")) Scale(signal, 1 / std::max(RootMeanSquare(signal), 1e-9f));
        // Squashes loud frames towards -1 and 1. It follows the levelling, so one amount distorts
        // different waves to a similar degree.
        if (const Node* drive = layer.Find("drive")) {
            const float amount = drive->AsFloat();
            for (Vector2& frame : signal) frame = glm::tanh(frame * amount);
        }
        // The envelope follows the drive, which would otherwise flatten it, and the reverb comes
        // last, so that its tail is neither shaped nor faded.
        ApplyEnvelope(signal, layer);
        if (fillsLoop) {
            CrossFadeEdges(signal);
        } else if (isWave) {
            const float seconds = layer["length"].AsFloat();
            // Short fades keep a wave from clicking where it starts and stops. The one at the end
            // takes at most a quarter of the length: 0.01 seconds for a wave of 0.04.
            FadeEdges(signal, Number(layer, "attack", 0.002f), std::min(seconds / 4, 0.02f));
        }
        if (const Node* reverb = layer.Find("reverb")) {
            Reverberate(signal, reverb->AsVector2().x, Gain(reverb->AsVector2().y));
        }
        return signal;
    }

    const Node& Part(const Node& name) const {
        const Node* part = parts.Find(name.AsString());
        if (!part) name.Fail("there is no part " + name.AsString() + " in " + PartsPath);
        return *part;
    }

    Signal Score(const Node& score) {
        try {
            // Takes the signal with its ringing end and ignores the bar length. Faults in the
            // score are passed on through the recipe's node.
            return Perform(score.AsString(), workspace).signal;
        } catch (const std::runtime_error& error) {
            score.Fail(error.what());
        }
    }

    Signal Oscillate(const Node& layer, float seconds, float tune) {
        Signal signal(FramesIn(seconds));
        const Wave wave = layer["wave"].AsEnum<Wave>();
        if (wave == Wave::Noise) {
            // The braces fix the order of the draws, left before right. In mono, both sides share
            // one draw.
            for (Vector2& frame : signal) frame = isStereo ? Vector2{Draw(), Draw()} : Vector2(Draw());
            return signal;
        }
        // Each partial holds its ratio to the pitch, its strength, and the seconds in which it
        // falls to about 0.37.
        std::vector<Engine::Vector3> partials;
        if (const Node* list = layer.Find("partials")) {
            for (const Node& partial : list->Items()) partials.push_back(partial.AsVector3());
        }
        const std::vector<float> pitch = Numbers(layer, "pitch", 440);
        const Vector2 vibrato = layer.Find("vibrato") ? layer["vibrato"].AsVector2() : Vector2(0);
        // The phase so far, in turns of the fundamental. It is summed frame by frame because the
        // pitch may move: at 440 Hz each frame adds 0.01375.
        double turns = 0;
        for (size_t index = 0; index < signal.size(); ++index) {
            const float time = static_cast<float>(index) / SoundRate;
            float hertz = tune * Along(pitch, time / seconds);
            if (vibrato.y != 0) hertz *= Semitones(vibrato.y * std::sin(Turn * vibrato.x * time));
            const auto overtone = [&](double ratio) {
                // Only the fraction of a turn is narrowed to float, so precision does not fade in
                // long sounds. Overtones from half the sound rate up are left out, as they would
                // fold back as false pitches.
                const double phase = turns * ratio;
                return hertz * ratio < SoundRate / 2 ? std::sin(Turn * static_cast<float>(phase - std::floor(phase)))
                                                     : 0;
            };
            float sample = overtone(1);
            // Harmonics at 1/order build the saw, up to 8000 Hz: at 440 Hz the last is the 18th.
            // The floor of 20 Hz bounds the loop when the pitch comes near 0.
            for (float order = 2; wave == Wave::Saw && order * std::max(hertz, 20.0f) < SoundRate / 4; ++order) {
                sample += overtone(order) / order;
            }
            for (const Engine::Vector3 partial : partials) {
                sample += overtone(partial.x) * partial.y * std::exp(-time / partial.z);
            }
            signal[index] = Vector2(sample);
            turns += hertz / SoundRate;
        }
        return signal;
    }

    // The filters run as low, band, high, whatever their order in the recipe. Each may glide
    // through a list of frequencies over the length of the signal.
    static void ApplyFilters(Signal& signal, const Node& layer, float tune) {
        constexpr std::pair<std::string_view, FilterKind> Kinds[] = {
            {"low", FilterKind::Low}, {"band", FilterKind::Band}, {"high", FilterKind::High}};
        for (const auto& [key, kind] : Kinds) {
            if (!layer.Find(key)) continue;
            const std::vector<float> hertz = Numbers(layer, key, 0);
            // About one over the square root of 2, which gives low and high passes the flattest
            // response without a peak at the cutoff.
            const float q = kind == FilterKind::Band ? Number(layer, "q", 1) : 0.707f;
            Filter(signal, kind, [&](float share) { return tune * Along(hertz, share); }, q);
        }
    }

    void ApplyEnvelope(Signal& signal, const Node& layer) {
        const float seconds = static_cast<float>(signal.size()) / SoundRate;
        const float decay = Number(layer, "decay", 0);
        const std::vector<float> shape = Numbers(layer, "shape", 1);
        const Vector2 tremolo = layer.Find("tremolo") ? layer["tremolo"].AsVector2() : Vector2(0);
        const Vector2 flutter = layer.Find("flutter") ? layer["flutter"].AsVector2() : Vector2(0);
        // One random gain for each step of the flutter and one for the end: a rate of 4 over 2
        // seconds gives 9 values, 0.25 seconds apart. Without flutter there is a single gain of 1.
        std::vector<float> wandering(1 + static_cast<size_t>(std::ceil(flutter.x * seconds)));
        for (float& gain : wandering) gain = Gain(flutter.y * Draw());

        for (size_t index = 0; index < signal.size(); ++index) {
            const float time = static_cast<float>(index) / SoundRate;
            float gain = Along(shape, time / seconds) * Along(wandering, time / seconds);
            if (decay > 0) gain *= std::exp(-time / decay);
            // Swings between 1 minus the depth and 1, starting at the quiet end: a depth of 0.4
            // moves between 0.6 and 1.
            if (tremolo.y != 0) gain *= 1 - tremolo.y * (1 + std::cos(Turn * tremolo.x * time)) / 2;
            signal[index] *= gain;
        }
    }

    /// Shapes both ends so that their power is steady where they overlap.
    static void CrossFadeEdges(Signal& signal) {
        const size_t overlap = FramesIn(OverlapSeconds);
        for (size_t index = 0; index < overlap; ++index) {
            // Once the loop is closed, the rising sine meets the falling one, and their squares
            // add up to about 1; halfway both are 0.71. The signal must be at least one overlap
            // long, which Sound sees to.
            const float gain = std::sin(Turn / 4 * static_cast<float>(index) / static_cast<float>(overlap));
            signal[index] *= gain;
            signal[signal.size() - 1 - index] *= gain;
        }
    }

    const Node parts;
    Workspace& workspace;
    const float loopSeconds;
    const bool isStereo;
    std::minstd_rand random;
};

Node ReadSource(const Workspace& workspace, const std::string& path) {
    return Node::Parse(ReadFile(workspace.Content(path)), path);
}

}  // namespace

void PlanEffects(Plan& plan) {
    const bool hasParts = plan.HasSource(PartsPath);
    for (const std::string& path : plan.Sources(".sound.yaml")) {
        Job job{.name = path, .inputs = {path}};
        // Listed for every recipe, whether it uses a part or not, since recipes are not read until
        // their jobs run.
        if (hasParts) job.inputs.push_back(PartsPath);
        job.work = [path, hasParts](Workspace& workspace) {
            const Node recipe = ReadSource(workspace, path);
            Synthesiser synthesiser(recipe, hasParts ? ReadSource(workspace, PartsPath) : Node::Map(), workspace);
            const Signal signal = synthesiser.Render(recipe);
            WriteOgg(workspace.Output(WithExtension(path, ".ogg")), signal, synthesiser.IsStereo());
        };
        plan.Add(std::move(job));
    }
}

}  // namespace Bake
