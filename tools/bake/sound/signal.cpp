/*
 * Does the arithmetic on stereo frames that the sound bakers share, and moves signals in and out
 * of files with libsndfile. Most functions change the signal in place. SetLevel belongs after
 * looping, trimming and fading, each of which alters the loudness it measures, and just before
 * WriteOgg. Mono exists only in files: reading copies it to both sides, and writing averages them.
 */
#include "tools/bake/sound/signal.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <stdexcept>

using Engine::Vector2;

namespace Bake {
namespace {

/// The mixers add 5 dB.
constexpr float HighestPeakDecibels = -6;
// On the library's scale from 0 to 1.
constexpr double VorbisQuality = 0.5;
/// The encoder keeps what it is given at once on the stack.
constexpr size_t EncodeFrames = 4096;

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

SoundFile Open(const std::filesystem::path& file, int mode, SF_INFO& info) {
    // The library reports a failed opening through global state.
    static std::mutex mutex;
    // Held until the message has been fetched, or another thread's opening could replace it.
    const std::lock_guard lock(mutex);
    SoundFile handle(sf_open(file.c_str(), mode, &info), sf_close);
    if (!handle) throw std::runtime_error("cannot open " + file.filename().string() + ": " + sf_strerror(nullptr));
    return handle;
}

float Loudest(Vector2 frame) {
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

}  // namespace

// A negative time counts as 0. The product is taken in double, so that long times do not lose
// frames.
size_t FramesIn(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * double{SoundRate}));
}

// A factor for amplitude, not power: -20 gives 0.1, -6 about 0.5 and 0 gives 1.
float Gain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

void AddSignal(Signal& whole, const Signal& part, size_t start, Vector2 gain) {
    // Any gap between the old end and `start` is filled with silence.
    if (whole.size() < start + part.size()) whole.resize(start + part.size(), Vector2(0));
    for (size_t index = 0; index < part.size(); ++index) whole[start + index] += part[index] * gain;
}

void CloseLoop(Signal& signal, size_t frames) {
    if (frames == 0) throw std::runtime_error("a loop needs a length");
    // The tail may be longer than the loop: with 10 frames, frames 13 and 23 are both added to
    // frame 3.
    for (size_t index = frames; index < signal.size(); ++index) signal[index % frames] += signal[index];
    // A signal shorter than the loop is padded with silence here.
    signal.resize(frames, Vector2(0));
}

void TrimSilence(Signal& signal, float decibels, bool keepsBeginning) {
    // Judged over stretches, so that a stray tick does not count as the sound.
    const size_t stretch = FramesIn(0.01f);
    const float floor = Peak(signal) * Gain(decibels);
    size_t first = signal.size();
    size_t last = 0;
    for (size_t start = 0; start < signal.size(); start += stretch) {
        const size_t end = std::min(start + stretch, signal.size());
        // In a silent signal the floor is 0 and every stretch is skipped, which leaves nothing.
        if (RootMeanSquare({signal.begin() + start, signal.begin() + end}) <= floor) continue;
        // One stretch is kept before the first loud one and two after the last, so that soft
        // beginnings and endings survive. The inner minimum stops the unsigned difference from
        // wrapping.
        first = std::min(first, start - std::min(start, stretch));
        last = std::min(end + 2 * stretch, signal.size());
    }
    signal.resize(last);
    // If no stretch was loud, `first` still holds the old size, beyond the emptied signal; the
    // minimum keeps the erased range valid.
    if (!keepsBeginning) signal.erase(signal.begin(), signal.begin() + std::min(first, last));
}

void FadeEdges(Signal& signal, float inSeconds, float outSeconds) {
    const size_t in = std::min(FramesIn(inSeconds), signal.size());
    const size_t out = std::min(FramesIn(outSeconds), signal.size());
    for (size_t index = 0; index < in; ++index) signal[index] *= static_cast<float>(index) / in;
    // Counts back from the last frame, which becomes 0: a fade over 4 frames multiplies by 0.75,
    // 0.5, 0.25 and 0.
    for (size_t index = 0; index < out; ++index) signal[signal.size() - 1 - index] *= static_cast<float>(index) / out;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const Vector2 frame : signal) peak = std::max(peak, Loudest(frame));
    return peak;
}

float RootMeanSquare(const Signal& signal) {
    double sum = 0;
    for (const Vector2 frame : signal) sum += frame.x * frame.x + frame.y * frame.y;
    // Averages over both sides, hence the 2; an empty signal gives 0.
    return signal.empty() ? 0 : static_cast<float>(std::sqrt(sum / (2.0 * signal.size())));
}

void Scale(Signal& signal, float factor) {
    for (Vector2& frame : signal) frame *= factor;
}

void SetLevel(Signal& signal, float decibels) {
    const float level = RootMeanSquare(signal);
    // Written as a negation so that it catches NaN as well as silence.
    if (!(level > 0) || !std::isfinite(level)) throw std::runtime_error("there is nothing to hear");
    // The smaller factor wins. For a level of 0.1 and a target of -25 decibels the first is 0.56;
    // a peak of 0.8 would allow 0.63, but a peak of 1 holds it to 0.5.
    Scale(signal, std::min(Gain(decibels) / level, Gain(HighestPeakDecibels) / Peak(signal)));
}

Signal ReadSignal(const std::filesystem::path& file) {
    SF_INFO info{};
    const SoundFile handle = Open(file, SFM_READ, info);
    if (info.samplerate != SoundRate) throw std::runtime_error(file.filename().string() + " has the wrong rate");
    std::vector<float> samples(info.frames * info.channels);
    Signal signal(sf_readf_float(handle.get(), samples.data(), info.frames));
    for (size_t index = 0; index < signal.size(); ++index) {
        // The first and last channel of the frame: samples 6 and 7 for frame 3 in stereo, and
        // sample 3 twice in mono.
        signal[index] = {samples[index * info.channels], samples[(index + 1) * info.channels - 1]};
    }
    return signal;
}

void WriteOgg(const std::filesystem::path& file, const Signal& signal, bool isStereo) {
    SF_INFO info{.samplerate = SoundRate, .channels = isStereo ? 2 : 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SoundFile handle = Open(file, SFM_WRITE, info);
    double quality = VorbisQuality;
    // Has to come before the first write, when the encoder is set up.
    sf_command(handle.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    std::vector<float> samples;
    bool isWritten = true;
    for (size_t start = 0; start < signal.size(); start += EncodeFrames) {
        samples.clear();
        for (size_t index = start; index < std::min(start + EncodeFrames, signal.size()); ++index) {
            const Vector2 frame = signal[index];
            samples.push_back(isStereo ? frame.x : (frame.x + frame.y) / 2);
            if (isStereo) samples.push_back(frame.y);
        }
        isWritten &= sf_write_float(handle.get(), samples.data(), std::ssize(samples)) == std::ssize(samples);
    }
    // Closed by hand because the pointer's own deleter would drop the result, and the end of the
    // file is written on closing.
    if (sf_close(handle.release()) != 0 || !isWritten) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Bake
