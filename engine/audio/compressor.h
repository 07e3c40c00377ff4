#pragma once

#include <span>

#include "engine/audio/sound_data.h"

namespace Engine {

/// The level at and below which a mixer group is silent.
inline constexpr float SilentDecibels = -80;

/// The linear factor of a level in decibels; 0 from `SilentDecibels` down.
float DecibelsToGain(float decibels);

/// Turns down what is louder than a threshold, by three decibels of every four.
class Compressor {
public:
    struct Settings {
        float threshold = 0;   ///< Decibels of full scale.
        float attack = 50;     ///< Milliseconds.
        float release = 50;    ///< Milliseconds.
        float makeUpGain = 0;  ///< Decibels, added afterwards.
    };

    /// Compresses `frames` in place and scales them by `outputGain`. All changes of gain are gradual.
    void Process(std::span<StereoFrame> frames, int rate, const Settings& settings, float outputGain);

private:
    float peak = 0;       ///< Held across the dips of a waveform.
    float reduction = 0;  ///< Decibels.
    float gain = -1;      ///< Make-up and output gain; negative before the first frame.
};

/// Keeps the final sum within full scale by turning it down, which is far less audible than clipping.
class Limiter {
public:
    void Process(std::span<StereoFrame> frames, int rate);

private:
    float gain = 1;
};

/// The share of the way to its target that a value with time constant `seconds` covers in one frame at `rate`.
float SmoothingStep(float seconds, int rate);

/// The time constant of changes in level: quick to the ear, yet without a click.
inline constexpr float LevelSmoothingSeconds = 0.005f;

}  // namespace Engine
