/*
 * Keeps scaled and unscaled time in one run-wide Clock, which BeginFrame advances once per call
 * and the other functions read or scale.
 */
#include "engine/base/time.h"

#include <algorithm>

#include "engine/base/run_wide.h"

namespace Engine::Time {
namespace {

struct Clock {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double now = 0, unscaledNow = 0;
    std::int64_t frame = 0;
};

}  // namespace

float DeltaTime() {
    return RunWide<Clock>().delta;
}
float UnscaledDeltaTime() {
    return RunWide<Clock>().unscaledDelta;
}
double Now() {
    return RunWide<Clock>().now;
}
double UnscaledNow() {
    return RunWide<Clock>().unscaledNow;
}
std::int64_t FrameCount() {
    return RunWide<Clock>().frame;
}
float TimeScale() {
    return RunWide<Clock>().scale;
}
void SetTimeScale(float scale) {
    // A negative scale becomes 0, which halts scaled time instead of reversing it.
    RunWide<Clock>().scale = std::max(scale, 0.0f);
}

void BeginFrame(float elapsed) {
    Clock& clock = RunWide<Clock>();
    // A longer stall counts as MaximumDeltaTime, so even unscaled time can fall behind real time.
    clock.unscaledDelta = std::clamp(elapsed, 0.0f, MaximumDeltaTime);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace Engine::Time
