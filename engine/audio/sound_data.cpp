/*
 * Checks sound files held in memory and decodes them through libsndfile, a window of 1024 frames
 * at a time. Building a `SoundData` opens the file just long enough to read its header and reject
 * what cannot be played. Each `SoundReader` then opens a decoder of its own on its first read, so
 * readers of one sound share nothing but its unchanging bytes. `MoveWindow` shifts the decoded
 * window by reading on, or by a seek when the target lies behind or far ahead.
 */
#include "engine/audio/sound_data.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace Engine {
namespace {

constexpr int WindowFrames = 1024;
/// Up to here, decoding through a gap costs less than seeking.
constexpr int64_t LongestSkip = 16 * WindowFrames;

/// A sound file opened from memory.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view bytes) : bytes(bytes) {
        SF_VIRTUAL_IO io{Length, Seek, Read, nullptr, Tell};
        // libsndfile keeps `this` for its callbacks, so the object must stay where it is; copying
        // is deleted below.
        handle = sf_open_virtual(&io, SFM_READ, &info, this);
    }
    ~MemoryFile() {
        if (handle) sf_close(handle);
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    SNDFILE* handle = nullptr;
    SF_INFO info{};

private:
    static MemoryFile& From(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(From(self).bytes); }
    static sf_count_t Tell(void* self) { return From(self).cursor; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_CUR ? Tell(self) : whence == SEEK_END ? Length(self) : 0;
        return From(self).cursor = std::clamp<sf_count_t>(base + offset, 0, Length(self));
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        count = std::min(count, Length(self) - Tell(self));
        std::memcpy(target, From(self).bytes.data() + Tell(self), count);
        From(self).cursor += count;
        return count;
    }

    std::string_view bytes;
    sf_count_t cursor = 0;
};

/// The decoder takes an Ogg file that was cut short for a shorter sound, so its pages are followed to the closing one.
bool HasAllOggPages(std::string_view bytes) {
    constexpr size_t HeaderSize = 27;
    constexpr size_t FlagsOffset = 5;
    constexpr int LastPageFlag = 4;
    while (bytes.size() >= HeaderSize && bytes.starts_with("OggS")) {
        // A page is its 27-byte header, a table of segment lengths and the segments: two of 255
        // and 10 make 27 + 2 + 265 = 294 bytes.
        const size_t segments = static_cast<uint8_t>(bytes[HeaderSize - 1]);
        size_t pageSize = HeaderSize + segments;
        for (const char length : bytes.substr(HeaderSize, segments)) pageSize += static_cast<uint8_t>(length);
        // This also catches a cut within the table, as `pageSize` already counts the whole table.
        if (pageSize > bytes.size()) return false;
        if (bytes[FlagsOffset] & LastPageFlag) return true;
        bytes.remove_prefix(pageSize);
    }
    return false;
}

}  // namespace

SoundData::SoundData(std::string fileBytes) : bytes(std::move(fileBytes)) {
    if (bytes.starts_with("OggS") && !HasAllOggPages(bytes)) throw std::runtime_error("the sound file is cut short");
    const MemoryFile file(bytes);
    if (!file.handle) throw std::runtime_error("not a sound file");
    channels = file.info.channels;
    rate = file.info.samplerate;
    frames = file.info.frames;
    if (channels > 2) throw std::runtime_error("the sound has more than two channels");
    // Voices wrap their position by the length, so 0 must not get through.
    if (rate <= 0 || frames <= 0 || frames == SF_COUNT_MAX) throw std::runtime_error("the sound has no length");
}

struct SoundReader::Decoder {
    explicit Decoder(const SoundData& sound) : file(sound.Bytes()) {}

    MemoryFile file;
    int64_t nextFrame = 0;
    std::array<float, 2 * WindowFrames> samples;
    std::array<StereoFrame, WindowFrames> frames;
};

SoundReader::SoundReader(std::shared_ptr<const SoundData> sound) : sound(std::move(sound)) {}

// Defined here, where `Decoder` is complete, as `unique_ptr` needs to delete it.
SoundReader::~SoundReader() = default;

bool SoundReader::MoveWindow(int64_t index) {
    if (index < 0 || index >= sound->Frames()) return false;
    if (!decoder) decoder = std::make_unique<Decoder>(*sound);
    SNDFILE* const handle = decoder->file.handle;
    if (index < decoder->nextFrame || index > decoder->nextFrame + LongestSkip) {
        sf_seek(handle, index, SEEK_SET);
        decoder->nextFrame = index;
    }
    sf_count_t count = 0;
    // From 2048, index 5000 is reached by reading the windows at 2048, 3072 and 4096. `nextFrame`
    // advances by a full window even after a short read, so the loop ends.
    do {
        windowStart = decoder->nextFrame;
        count = sf_readf_float(handle, decoder->samples.data(), WindowFrames);
        decoder->nextFrame += WindowFrames;
    } while (index >= decoder->nextFrame);

    // What a damaged stretch fails to deliver is heard as silence.
    const int channels = sound->Channels();
    for (int frame = 0; frame < WindowFrames; ++frame) {
        const float* samples = &decoder->samples[frame * channels];
        // For mono, `channels - 1` is 0 and both sides get the one sample.
        decoder->frames[frame] = frame < count ? StereoFrame{samples[0], samples[channels - 1]} : StereoFrame{};
    }
    window = decoder->frames;
    return true;
}

}  // namespace Engine
