#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

/// One sample for each ear; full scale is 1.
struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// A sound file held in memory as it is stored. It never changes, so any thread may read it.
class SoundData {
public:
    /// Throws unless `fileBytes` is a whole mono or stereo sound file. Only its header is decoded.
    explicit SoundData(std::string fileBytes);

    const std::string& Bytes() const { return bytes; }
    int Channels() const { return channels; }
    int Rate() const { return rate; }
    int64_t Frames() const { return frames; }
    double Seconds() const { return static_cast<double>(frames) / rate; }

private:
    std::string bytes;
    int channels = 0;
    int rate = 0;
    int64_t frames = 0;
};

/// Decodes a sound piece by piece. Reading on from the last read, or from shortly after it, is cheap.
class SoundReader {
public:
    explicit SoundReader(std::shared_ptr<const SoundData> sound);
    ~SoundReader();

    /// The frame at `index`: the same on both sides for a mono sound, and silence outside the sound.
    StereoFrame At(int64_t index) {
        if (index < windowStart || index >= windowStart + std::ssize(window)) {
            if (!MoveWindow(index)) return {};
        }
        return window[index - windowStart];
    }

private:
    struct Decoder;

    bool MoveWindow(int64_t index);

    std::shared_ptr<const SoundData> sound;
    std::unique_ptr<Decoder> decoder;  ///< Opened by the first read, on the reading thread.
    std::span<const StereoFrame> window;
    int64_t windowStart = 0;
};

}  // namespace Engine
