/*
 * Mixes voices into interleaved stereo, in blocks of at most 256 frames. New voices wait under a
 * mutex until `Mix` takes them over; after that, settings and progress pass between the threads as
 * atomics. In each block, voices without a bus go straight to the output, those of each bus are
 * summed, compressed and added to it, and the limiter comes last. A voice resamples its sound
 * through a sliding window of four decoded frames and sets `hasEnded` when it is done, upon which
 * the desk drops it.
 */
#include "engine/audio/mixing_desk.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float InaudibleGain = 1e-4f;
constexpr size_t UsualVoiceCount = 64;

/// The Catmull-Rom curve between `b` and `c`.
float Interpolate(float a, float b, float c, float d, float t) {
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

}  // namespace

void MixBus::Set(const Compressor::Settings& settings, float gain) {
    threshold = settings.threshold;
    attack = settings.attack;
    release = settings.release;
    makeUpGain = settings.makeUpGain;
    outputGain = gain;
}

Voice::Voice(std::shared_ptr<const SoundData> sound, std::shared_ptr<MixBus> bus, double startSeconds)
    : sound(sound), bus(std::move(bus)), position(startSeconds * sound->Rate()), reader(sound) {}

void Voice::Set(StereoFrame newGain, float newPitch, bool isLooping) {
    leftGain = newGain.left;
    rightGain = newGain.right;
    pitch = newPitch;
    loop = isLooping;
}

void Voice::Skip(double seconds) {
    const double length = static_cast<double>(sound->Frames());
    const double reached = position + seconds * pitch * sound->Rate();
    if (reached >= length && !loop) hasEnded = true;
    // The length is never 0, as `SoundData` rejects that. A loop of 1000 frames at 900 that moves
    // on by 300 is left at 200.
    position = std::fmod(reached, length);
}

void Voice::PullFrame(bool isLooping) {
    // Wrapped before the read, so the four frames run on across the seam of a loop. Otherwise the
    // index passes the end, where the reader gives silence.
    if (isLooping) nextFrame %= sound->Frames();
    recent = {recent[1], recent[2], recent[3], reader.At(nextFrame++)};
}

void Voice::AddTo(std::span<StereoFrame> frames, int rate) {
    const bool isLooping = loop;
    const bool isFadingOut = isStopped;
    const StereoFrame target = isFadingOut ? StereoFrame{} : StereoFrame{leftGain, rightGain};
    if (nextFrame < 0) {
        nextFrame = static_cast<int64_t>(position);
        // A sound's own attack is kept; one entered in the middle is faded in.
        if (nextFrame == 0) gain = target;
        // Three pulls put the starting frame in `recent[1]`, so the position is `nextFrame - 3`
        // from here on, plus `fraction`.
        for (int count = 0; count < 3; ++count) PullFrame(isLooping);
    }

    // Source frames per output frame: 44100 Hz at pitch 1 into 48000 Hz gives 0.91875.
    const double stride = static_cast<double>(pitch) * sound->Rate() / rate;
    const float gainStep = SmoothingStep(LevelSmoothingSeconds, rate);
    for (StereoFrame& frame : frames) {
        gain.left += (target.left - gain.left) * gainStep;
        gain.right += (target.right - gain.right) * gainStep;
        const auto& [a, b, c, d] = recent;
        const float t = static_cast<float>(fraction);
        frame.left += gain.left * Interpolate(a.left, b.left, c.left, d.left, t);
        frame.right += gain.right * Interpolate(a.right, b.right, c.right, d.right, t);
        for (fraction += stride; fraction >= 1; fraction -= 1) PullFrame(isLooping);
    }
    // Smoothing only nears its target; without the cut to 0 a stopped voice might not meet the
    // test for silence below.
    if (target.left == 0 && gain.left < InaudibleGain) gain.left = 0;
    if (target.right == 0 && gain.right < InaudibleGain) gain.right = 0;

    const double length = static_cast<double>(sound->Frames());
    const double reached = static_cast<double>(nextFrame - 3) + fraction;
    if ((reached >= length && !isLooping) || (isFadingOut && gain.left == 0 && gain.right == 0)) hasEnded = true;
    // Just after a loop's wrap `nextFrame - 3` is negative: with 1000 frames and `nextFrame` at 1,
    // -2 becomes 998.
    position = std::fmod(reached + length, length);
}

MixingDesk::MixingDesk() {
    arrivals.reserve(UsualVoiceCount);
    voices.reserve(UsualVoiceCount);
}

void MixingDesk::Add(std::shared_ptr<Voice> voice) {
    const std::lock_guard lock(arrivalsMutex);
    arrivals.push_back(std::move(voice));
}

void MixingDesk::Mix(std::span<float> samples, int rate) {
    if (const std::unique_lock lock(arrivalsMutex, std::try_to_lock); lock) {
        for (std::shared_ptr<Voice>& voice : arrivals) {
            // Listed once however many voices share it, or its sum would be added repeatedly.
            if (voice->bus && std::ranges::find(buses, voice->bus) == buses.end()) buses.push_back(voice->bus);
            voices.push_back(std::move(voice));
        }
        arrivals.clear();
    }
    while (samples.size() >= 2) {
        std::array<StereoFrame, BlockFrames> block{};
        const size_t count = std::min(BlockFrames, samples.size() / 2);
        MixBlock(std::span(block).first(count), rate);
        for (size_t index = 0; index < count; ++index) {
            samples[2 * index] = block[index].left;
            samples[2 * index + 1] = block[index].right;
        }
        samples = samples.subspan(2 * count);
    }
    // A count of 1 means that this list is the last owner: no voice and no outside holder uses the
    // bus any more.
    std::erase_if(buses, [](const auto& bus) { return bus.use_count() == 1; });
}

void MixingDesk::MixBlock(std::span<StereoFrame> output, int rate) {
    const auto addVoices = [&](const MixBus* bus, std::span<StereoFrame> frames) {
        for (const auto& voice : voices) {
            if (voice->bus.get() == bus) voice->AddTo(frames, rate);
        }
    };
    addVoices(nullptr, output);
    for (const auto& bus : buses) {
        std::array<StereoFrame, BlockFrames> block{};
        const auto frames = std::span(block).first(output.size());
        addVoices(bus.get(), frames);
        bus->compressor.Process(frames, rate, {bus->threshold, bus->attack, bus->release, bus->makeUpGain},
                                bus->outputGain);
        for (size_t index = 0; index < output.size(); ++index) {
            output[index].left += frames[index].left;
            output[index].right += frames[index].right;
        }
    }
    limiter.Process(output, rate);
    std::erase_if(voices, [](const auto& voice) { return voice->HasEnded(); });
}

}  // namespace Engine
