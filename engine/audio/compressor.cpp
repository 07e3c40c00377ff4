/*
 * Levels stereo frames in place. The compressor follows the peak, derives a reduction in decibels
 * and smooths it along with the output gain; the limiter turns frames down to a fixed ceiling.
 * Both keep their state between calls, so consecutive blocks of one stream must go through the
 * same object.
 */
#include "engine/audio/compressor.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float Ratio = 4;
constexpr float PeakHoldSeconds = 0.05f;
constexpr float LimiterCeiling = 0.98f;
constexpr float LimiterReleaseSeconds = 0.15f;
/// Decaying values are cut off here, before they become denormal and slow.
constexpr float Negligible = 1e-6f;

float Loudest(const StereoFrame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

}  // namespace

float DecibelsToGain(float decibels) {
    return decibels > SilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

// The share of the remaining way to cover per sample, which adds up to about 63% after `seconds`.
// Zero or less gives 1, an immediate jump.
float SmoothingStep(float seconds, int rate) {
    return seconds > 0 ? 1 - std::exp(-1 / (seconds * static_cast<float>(rate))) : 1;
}

void Compressor::Process(std::span<StereoFrame> frames, int rate, const Settings& settings, float outputGain) {
    const float threshold = std::max(DecibelsToGain(settings.threshold), Negligible);
    const float targetGain = DecibelsToGain(settings.makeUpGain) * outputGain;
    const float attackStep = SmoothingStep(settings.attack / 1000, rate);
    const float releaseStep = SmoothingStep(settings.release / 1000, rate);
    const float peakDecay = 1 - SmoothingStep(PeakHoldSeconds, rate);
    const float gainStep = SmoothingStep(LevelSmoothingSeconds, rate);
    // A negative gain means that none is set yet; it starts at the target instead of gliding
    // there.
    if (gain < 0) gain = targetGain;

    for (StereoFrame& frame : frames) {
        peak = std::max({Loudest(frame), peak * peakDecay, Negligible});
        // At ratio 4, a peak 8 dB over the threshold wants 8 * 0.75 = 6 dB less, leaving 2 over.
        const float wanted = peak > threshold ? 20 * std::log10(peak / threshold) * (1 - 1 / Ratio) : 0;
        reduction += (wanted - reduction) * (wanted > reduction ? attackStep : releaseStep);
        if (reduction < Negligible) reduction = 0;
        gain += (targetGain - gain) * gainStep;
        if (targetGain == 0 && gain < Negligible) gain = 0;
        const float factor = reduction > 0 ? gain * DecibelsToGain(-reduction) : gain;
        frame.left *= factor;
        frame.right *= factor;
    }
}

void Limiter::Process(std::span<StereoFrame> frames, int rate) {
    const float releaseStep = SmoothingStep(LimiterReleaseSeconds, rate);
    for (StereoFrame& frame : frames) {
        gain += (1 - gain) * releaseStep;
        // The gain drops at once and only its recovery is smoothed: a peak of 1.96 at gain 1 sets
        // it to 0.5.
        if (Loudest(frame) * gain > LimiterCeiling) gain = LimiterCeiling / Loudest(frame);
        frame.left *= gain;
        frame.right *= gain;
    }
}

}  // namespace Engine
