/*
 * Connects coroutines to the frame loop. Awaiting a Routine passes the outer one's task inward and
 * jumps into the inner body; awaiting a Wait notes in that task what to resume and when. Ramps are
 * ordinary routines built on both.
 */
#include "engine/scene/routine.h"

#include "engine/base/run_wide.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double Tolerance = 1e-6;

Routine RampOn(float (*deltaTime)(), float seconds, std::function<void(float)> step) {
    // The time step is read after the resumption, so it belongs to the new frame. With 1 second
    // and steps of 0.25, the calls get 0, 0.25, 0.5 and 0.75, then the final 1.
    for (double elapsed = 0; elapsed < seconds - Tolerance; elapsed += deltaTime()) {
        step(static_cast<float>(elapsed / seconds));
        co_await NextFrame();
    }
    step(1);
}

}  // namespace

std::coroutine_handle<> Routine::await_suspend(Handle caller) {
    handle.promise().task = caller.promise().task;
    handle.promise().caller = caller;
    return handle;
}

void Routine::await_resume() const {
    if (handle && handle.promise().error) std::rethrow_exception(handle.promise().error);
}

void Wait::await_suspend(Routine::Handle routine) {
    RoutineTask& task = *routine.promise().task;
    task.innermost = routine;
    // The pointer stays valid because the awaited object lives in the suspended coroutine's frame.
    task.wait = this;
}

WaitForSeconds::WaitForSeconds(float seconds) : end(Time::Now() + seconds - Tolerance) {}
bool WaitForSeconds::IsOver() {
    return Time::Now() >= end;
}

WaitForUnscaledSeconds::WaitForUnscaledSeconds(float seconds) : end(Time::UnscaledNow() + seconds - Tolerance) {}
bool WaitForUnscaledSeconds::IsOver() {
    return Time::UnscaledNow() >= end;
}

Routine Ramp(float seconds, std::function<void(float)> step) {
    return RampOn(Time::DeltaTime, seconds, std::move(step));
}

Routine UnscaledRamp(float seconds, std::function<void(float)> step) {
    return RampOn(Time::UnscaledDeltaTime, seconds, std::move(step));
}

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && running->IsLive();
}

void RoutineHandle::Stop() const {
    const auto running = task.lock();
    if (!running) return;
    running->isOver = true;
    if (World* world = FindRunWide<World>()) world->scheduler.NoteStop();
}

}  // namespace Engine
