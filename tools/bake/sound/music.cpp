/*
 * Turns scores in ABC notation into sound by way of two programs, abc2midi and fluidsynth, and
 * plans a job for each score file. Perform does the conversion in scratch files and reads the
 * result back, while MidiReader works out from the MIDI file where the last bar ends. PlanMusic
 * uses that length to fold the ringing end onto the beginning, unless the score asks to be played
 * once.
 */
#include "tools/bake/sound/music.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "tools/bake/frame/files.h"
#include "tools/bake/frame/plan.h"
#include "tools/bake/frame/process.h"

namespace Bake {
namespace {

constexpr char SoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr float LevelDecibels = -25;

/// Finds how long a standard MIDI file plays.
class MidiReader {
public:
    explicit MidiReader(std::string bytes) : bytes(std::move(bytes)) {}

    /// Up to the end of the bar in which the last note begins.
    double Seconds() {
        // Skips the header's tag, length and format, which leaves the cursor at the number of
        // tracks.
        cursor = 10;
        const unsigned tracks = Fixed(2);
        const double ticksPerQuarter = Fixed(2);
        for (unsigned track = 0; track < tracks; ++track) ReadTrack();
        // With 480 ticks to the quarter and four quarters to the bar, a last note at tick 7200
        // lies 3.75 bars in, so the piece has 4 bars, or 8 seconds at half a second a quarter. A
        // note right on a bar line opens a new bar.
        const double bars = std::floor(lastNoteTick / ticksPerQuarter / quartersPerBar) + 1;
        return bars * quartersPerBar * secondsPerQuarter;
    }

private:
    // Reads big-endian, as MIDI stores its numbers. Running off the end throws std::out_of_range.
    unsigned Fixed(int size) {
        unsigned value = 0;
        while (size-- > 0) value = value << 8 | static_cast<uint8_t>(bytes.at(cursor++));
        return value;
    }

    // Seven bits a byte, with the top bit set while more follow: 0x83 0x60 is 3 * 128 + 96 = 480.
    unsigned Variable() {
        unsigned value = 0;
        for (unsigned byte = 0x80; byte & 0x80;) {
            byte = Fixed(1);
            value = value << 7 | (byte & 0x7f);
        }
        return value;
    }

    void ReadTrack() {
        constexpr unsigned NoteOn = 0x90;
        cursor += 4;
        const size_t size = Fixed(4);
        const size_t end = cursor + size;
        unsigned status = 0;
        for (unsigned tick = 0; cursor < end;) {
            tick += Variable();
            // A byte without the top bit is already data, and the event repeats the last status.
            if (bytes.at(cursor) & 0x80) status = Fixed(1);
            if (status >= 0xf0) {
                // Only meta events have a kind byte. System exclusive ones go straight to their
                // length, so they pass 0 and are skipped.
                ReadMetaEvent(status == 0xff ? Fixed(1) : 0);
                continue;
            }
            if ((status & 0xf0) == NoteOn) lastNoteTick = std::max(lastNoteTick, tick);
            // Program changes and channel pressure carry one data byte, other channel events two.
            cursor += status >= 0xc0 && status < 0xe0 ? 1 : 2;
        }
    }

    void ReadMetaEvent(unsigned kind) {
        constexpr unsigned Tempo = 0x51;
        constexpr unsigned TimeSignature = 0x58;
        const size_t size = Variable();
        const size_t end = cursor + size;
        // Stored in microseconds: 500000 is half a second.
        if (kind == Tempo) secondsPerQuarter = Fixed(3) / 1e6;
        if (kind == TimeSignature) {
            const double beats = Fixed(1);
            // The lower number is stored as a power of two: 6 and 3 mean 6/8, which is 3 quarters.
            quartersPerBar = 4 * beats / std::exp2(Fixed(1));
        }
        cursor = end;
    }

    std::string bytes;
    size_t cursor = 0;
    unsigned lastNoteTick = 0;
    // The MIDI defaults, 120 quarters a minute in 4/4, for files that state neither.
    double secondsPerQuarter = 0.5;
    double quartersPerBar = 4;
};

}  // namespace

Performance Perform(const std::string& score, Workspace& workspace) {
    const auto abc = workspace.Scratch("score.abc");
    const auto midi = workspace.Scratch("score.mid");
    const auto wave = workspace.Scratch("score.wav");
    WriteFile(abc, score);
    // abc2midi ends with status 0 whatever it finds.
    std::istringstream remarks(RunProgram({"abc2midi", abc, "-o", midi}));
    for (std::string line; std::getline(remarks, line);) {
        // Warnings stop the bake too, as the exit status cannot be relied on.
        if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(line);
    }
    if (!std::filesystem::exists(SoundFont)) throw std::runtime_error(std::string(SoundFont) + " is not installed");
    RunProgram({"fluidsynth", "-niq",
                "-g",         "0.4",
                "-r",         std::to_string(SoundRate),
                "-O",         "float",
                "-T",         "wav",
                "-F",         wave,
                "-o",         "synth.chorus.active=0",
                "-o",         "synth.reverb.room-size=0.65",
                "-o",         "synth.reverb.damp=0.45",
                "-o",         "synth.reverb.width=0.9",
                "-o",         "synth.reverb.level=0.7",
                SoundFont,    midi});
    // The bar length comes from the MIDI file, because the wave also holds the notes' ringing.
    Performance performance{ReadSignal(wave), FramesIn(static_cast<float>(MidiReader(ReadFile(midi)).Seconds()))};
    FadeEdges(performance.signal, 0, 0.5f);
    return performance;
}

void PlanMusic(Plan& plan) {
    for (const std::string& path : plan.Sources(".abc")) {
        plan.Add({.name = path, .inputs = {path}, .work = [path](Workspace& workspace) {
                      const std::string score = ReadFile(workspace.Content(path));
                      auto [signal, frames] = Perform(score, workspace);
                      // The mark counts only at the start of a line after the first. The level is
                      // set afterwards, since folding the end over changes it.
                      if (score.find("\n%bake once") == std::string::npos) CloseLoop(signal, frames);
                      SetLevel(signal, LevelDecibels);
                      WriteOgg(workspace.Output(WithExtension(path, ".ogg")), signal, true);
                  }});
    }
}

}  // namespace Bake
