#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/math.h"

namespace Bake {

/// Frames a second of every baked sound.
inline constexpr int SoundRate = 32000;

/// A stereo sound at `SoundRate`: x is left, y is right, and full scale is 1.
using Signal = std::vector<Engine::Vector2>;

size_t FramesIn(float seconds);
float Gain(float decibels);

/// Adds `part` to `whole` from frame `start`, lengthening `whole` as needed.
void AddSignal(Signal& whole, const Signal& part, size_t start, Engine::Vector2 gain);

/// Cuts `signal` to `frames` and adds what rang on past that to the beginning, so that it repeats without a seam.
void CloseLoop(Signal& signal, size_t frames);

/// Removes the beginning and the end for as long as they are `decibels` (negative) below the peak.
void TrimSilence(Signal& signal, float decibels, bool keepsBeginning);

/// Makes the sound begin and end on silence.
void FadeEdges(Signal& signal, float inSeconds, float outSeconds);

float Peak(const Signal& signal);
float RootMeanSquare(const Signal& signal);
void Scale(Signal& signal, float factor);

/// Brings the average level to `decibels` of full scale, or as near as leaves the headroom that the game's mixers need.
void SetLevel(Signal& signal, float decibels);

/// Reads a mono or stereo file that is at `SoundRate`.
Signal ReadSignal(const std::filesystem::path& file);

/// Writes Ogg Vorbis; a mono file holds the average of both sides.
void WriteOgg(const std::filesystem::path& file, const Signal& signal, bool isStereo);

}  // namespace Bake
