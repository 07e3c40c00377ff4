#include "engine/scene/scheduler.h"

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace Engine {
namespace {

void Report(const RoutineTask& task, const std::exception& error) {
    const std::string host = task.host ? task.host->GetGameObject()->Path() + ":" + task.host->TypeName() : "no host";
    LogError("routine on " + host + ": " + error.what());
}

}  // namespace

RoutineHandle Scheduler::Start(Routine routine, Component& host, std::uint32_t hostGeneration) {
    if (routine.await_ready()) return {};
    const auto task = MakeShared<RoutineTask>();
    task->innermost = routine.handle;
    task->innermost.promise().task = task.get();
    task->root = std::move(routine);
    task->host = &host;
    task->hostGeneration = hostGeneration;
    tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

void Scheduler::Resume(RoutineTask& task) {
    try {
        if (task.wait && !task.wait->IsOver()) return;
        // A condition is game code too, and may have stopped its own routine.
        if (!task.IsLive()) return;
        task.wait = nullptr;
        task.innermost.resume();
        task.suspendedFrame = Time::FrameCount();
        if (!task.root.handle.done()) {
            mayWaitForEndOfFrame |= task.wait->IsEndOfFrame();
            return;
        }
        task.isOver = mayHaveEnded = true;
        task.root.await_resume();
    } catch (const std::exception& error) {
        task.isOver = mayHaveEnded = true;
        Report(task, error);
    }
}

void Scheduler::RunFrameStep() {
    const std::int64_t frame = Time::FrameCount();
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        // Each task is reached through three blocks of its own; they are asked for in two steps ahead of their use.
        if (i + 2 * PrefetchDistance < count) __builtin_prefetch(tasks[i + 2 * PrefetchDistance].get());
        if (i + PrefetchDistance < count) {
            const RoutineTask& coming = *tasks[i + PrefetchDistance];
            coming.host.Prefetch();
            __builtin_prefetch(coming.wait);
        }
        RoutineTask& task = *tasks[i];
        if (task.IsLive() && task.suspendedFrame < frame && !task.wait->IsEndOfFrame()) Resume(task);
    }
    FreeEnded();
}

void Scheduler::RunEndOfFrame() {
    if (!std::exchange(mayWaitForEndOfFrame, false)) return;
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        RoutineTask& task = *tasks[i];
        if (!task.IsLive() || !task.wait->IsEndOfFrame()) continue;
        Resume(task);
        // Also when the wait was not over yet.
        mayWaitForEndOfFrame |= task.IsLive() && task.wait->IsEndOfFrame();
    }
}

void Scheduler::FreeEnded() {
    if (!std::exchange(mayHaveEnded, false)) return;
    // The destructors of a routine's locals may start other routines, so the list is put in order first.
    for (auto& task : tasks)
        if (!task->IsLive()) ended.push_back(std::move(task));
    std::erase(tasks, nullptr);
    ended.clear();
}

}  // namespace Engine
