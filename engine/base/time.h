#pragma once

#include <cstdint>

/// The frame clock, in seconds. The values stay the same throughout a frame.
namespace Engine::Time {

inline constexpr float MaximumDeltaTime = 1.0f / 3;
inline constexpr float FixedDeltaTime = 0.02f;

/// This frame's length times the time scale as it was when the frame began.
float DeltaTime();
float UnscaledDeltaTime();
/// The sum of the scaled frame times so far.
double Now();
double UnscaledNow();
/// 0 before the first frame.
std::int64_t FrameCount();

float TimeScale();
/// Takes effect from the next frame.
void SetTimeScale(float scale);

/// Called by the application alone, with the time since the last frame.
void BeginFrame(float elapsed);

}  // namespace Engine::Time
