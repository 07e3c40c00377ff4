/*
 * Filters signals in place and gives them reverberation. Filter carries two state values from
 * frame to frame and retunes itself as it goes. Reverberate lengthens the signal, has Echo build a
 * separate echo for each side, and mixes the pair back in at a level measured against the sound
 * itself.
 */
#include "tools/bake/sound/filters.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using Engine::Vector2;

namespace Bake {
namespace {

// Half a millisecond at 32000 frames a second; it saves a tangent for each frame in between.
constexpr size_t FramesPerTuning = 16;

/// Delays in frames, without common factors, so that their echoes do not pile up.
constexpr size_t CombDelays[] = {809, 863, 929, 983, 1031, 1087, 1129, 1181};
constexpr size_t DiffuserDelays[] = {163, 241, 317, 401};
// Longer lines on the right make the two echoes differ, which gives the reverb its width.
constexpr size_t RightSideExtraDelay = 18;
constexpr float EchoDamping = 0.3f;

std::vector<float> Echo(const Signal& signal, int side, float seconds) {
    std::vector<float> echo(signal.size());
    for (const size_t delay : CombDelays) {
        std::vector<float> line(delay + side * RightSideExtraDelay);
        // Each pass loses its share of 60 decibels: 809 frames with 1 second lose about 1.5, a
        // factor of 0.84.
        const float feedback = Gain(-60 * static_cast<float>(line.size()) / SoundRate / seconds);
        float dulled = 0;
        for (size_t index = 0, slot = 0; index < signal.size(); ++index, slot = slot + 1 < line.size() ? slot + 1 : 0) {
            echo[index] += line[slot];
            // A low pass inside the loop, so high tones die away sooner.
            dulled += (line[slot] - dulled) * (1 - EchoDamping);
            // The tiny offset keeps the dying echo from becoming denormal and slow.
            line[slot] = signal[index][side] + dulled * feedback + 1e-18f;
        }
    }
    for (const size_t delay : DiffuserDelays) {
        const size_t lag = delay + side * RightSideExtraDelay;
        std::vector<float> line(echo.size() + lag);
        for (size_t index = 0; index < echo.size(); ++index) {
            // An allpass: it smears the echoes in time without colouring them. `line[index]` was
            // written `lag` frames ago.
            line[index + lag] = echo[index] + 0.5f * line[index];
            echo[index] = line[index] - 0.5f * line[index + lag];
        }
    }
    return echo;
}

}  // namespace

void Filter(Signal& signal, FilterKind kind, const std::function<float(float)>& frequency, float q) {
    // The state-variable form, which stays stable while it is being tuned.
    Vector2 bandState(0), lowState(0);
    float tuning = 0;
    for (size_t index = 0; index < signal.size(); ++index) {
        if (index % FramesPerTuning == 0) {
            // The tangent grows without bound towards half the sound rate, so the frequency is
            // kept below it.
            const float hertz =
                std::clamp(frequency(static_cast<float>(index) / signal.size()), 10.0f, 0.48f * SoundRate);
            tuning = std::tan(std::numbers::pi_v<float> * hertz / SoundRate);
        }
        const Vector2 high =
            (signal[index] - bandState * (1 / q + tuning) - lowState) / (1 + tuning * (1 / q + tuning));
        const Vector2 band = bandState + high * tuning;
        const Vector2 low = lowState + band * tuning;
        bandState = band + high * tuning;
        lowState = low + band * tuning;
        // Dividing by q gives the band a gain of 1 at its centre.
        signal[index] = kind == FilterKind::Low ? low : kind == FilterKind::Band ? band / q : high;
    }
}

void Reverberate(Signal& signal, float seconds, float gain) {
    // Makes room for the tail before the echo is computed.
    signal.resize(signal.size() + FramesIn(seconds), Vector2(0));
    const std::vector<float> left = Echo(signal, 0, seconds);
    const std::vector<float> right = Echo(signal, 1, seconds);
    Signal echo(signal.size());
    for (size_t index = 0; index < echo.size(); ++index) echo[index] = {left[index], right[index]};
    const float level = RootMeanSquare(echo);
    if (level > 0) AddSignal(signal, echo, 0, Vector2(gain * RootMeanSquare(signal) / level));
}

}  // namespace Bake
