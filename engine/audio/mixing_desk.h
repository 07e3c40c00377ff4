#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/compressor.h"
#include "engine/audio/sound_data.h"

namespace Engine {

/// The last stage of one mixer, where its voices meet. The frame thread sets it; the mixing thread reads it.
class MixBus {
public:
    void Set(const Compressor::Settings& settings, float gain);

private:
    friend class MixingDesk;

    std::atomic<float> threshold = 0, attack = 50, release = 50, makeUpGain = 0, outputGain = 1;
    Compressor compressor;  ///< The mixing thread's.
};

/// One uninterrupted stretch of playing. Pausing or seeking ends a voice and starts another, which is what keeps
/// both free of clicks. Everything public belongs to the frame thread.
class Voice {
public:
    /// `bus` may be empty, for a voice that goes straight to the output.
    Voice(std::shared_ptr<const SoundData> sound, std::shared_ptr<MixBus> bus, double startSeconds);

    void Set(StereoFrame gain, float pitch, bool loop);
    /// Lets it fade out, within some milliseconds.
    void Stop() { isStopped = true; }
    bool HasEnded() const { return hasEnded; }
    double Seconds() const { return position / sound->Rate(); }
    /// Moves on without making sound, in place of being mixed.
    void Skip(double seconds);

private:
    friend class MixingDesk;

    void AddTo(std::span<StereoFrame> frames, int rate);
    void PullFrame(bool isLooping);

    const std::shared_ptr<const SoundData> sound;
    const std::shared_ptr<MixBus> bus;
    std::atomic<float> leftGain = 0, rightGain = 0, pitch = 1;
    std::atomic<bool> loop = false, isStopped = false, hasEnded = false;
    std::atomic<double> position;  ///< In frames of the sound.

    // The mixing thread's.
    SoundReader reader;
    std::array<StereoFrame, 4> recent{};  ///< The frames around the position, which lies between the middle two.
    int64_t nextFrame = -1;               ///< Negative before the first mix.
    double fraction = 0;
    StereoFrame gain;
};

/// Decodes and mixes the playing voices. `Mix` never waits for a frame, so a long one leaves no gap in the sound.
class MixingDesk {
public:
    MixingDesk();

    /// From the frame thread. The desk lets go of the voice when it has ended.
    void Add(std::shared_ptr<Voice> voice);

    /// From the mixing thread: fills `samples`, left and right interleaved, at `rate` frames a second.
    void Mix(std::span<float> samples, int rate);

private:
    static constexpr size_t BlockFrames = 256;

    void MixBlock(std::span<StereoFrame> output, int rate);

    std::mutex arrivalsMutex;
    std::vector<std::shared_ptr<Voice>> arrivals;

    std::vector<std::shared_ptr<Voice>> voices;
    std::vector<std::shared_ptr<MixBus>> buses;
    Limiter limiter;
};

}  // namespace Engine
