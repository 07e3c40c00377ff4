#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/object_heap.h"

namespace Engine {

struct RoutineTask;

/// Work that continues over frames. A Routine does nothing until it is given to `Component::StartCoroutine` or awaited.
/// An awaited routine starts at once, belongs to the outer one's host, hands its exceptions to the outer one, and lets
/// it go on in the same step in which it ends.
///
/// Take parameters by value, and never write a routine as a capturing lambda. (Conditions and ramp steps may capture.)
/// A member routine of anything that has `weak_from_this` keeps that object's memory until it ends.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Parameters>
            requires requires(Self& self) { self.weak_from_this(); }
        promise_type(Self& self, Parameters&...) : owner(self.weak_from_this().lock()) {}

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
        };

        static void* operator new(std::size_t bytes) { return ObjectHeap::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { ObjectHeap::Free(frame, bytes); }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::shared_ptr<const void> owner;
        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    /// An empty routine ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// The base of what a routine can wait for. A suspended routine is never resumed within the frame that suspended it,
/// except by EndOfFrame.
class Wait {
public:
    /// Asked once in each later frame.
    virtual bool IsOver() { return true; }
    virtual bool IsEndOfFrame() const { return false; }

    bool await_ready() { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() {}

protected:
    ~Wait() = default;
};

struct NextFrame final : Wait {};

/// Resumes after this frame has been drawn.
struct EndOfFrame final : Wait {
    bool IsEndOfFrame() const override { return true; }
};

/// Scaled seconds; always at least one frame.
class WaitForSeconds final : public Wait {
public:
    explicit WaitForSeconds(float seconds);
    bool IsOver() override;

private:
    double end;
};

/// Seconds that pass at time scale 0 too; always at least one frame.
class WaitForUnscaledSeconds final : public Wait {
public:
    explicit WaitForUnscaledSeconds(float seconds);
    bool IsOver() override;

private:
    double end;
};

/// Does not suspend when the condition already holds.
template <class Condition>
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(Condition condition) : condition(std::move(condition)) {}
    bool IsOver() override { return static_cast<bool>(condition()); }
    bool await_ready() { return IsOver(); }

private:
    Condition condition;
};

template <class Condition>
auto WaitWhile(Condition condition) {
    return WaitUntil([condition = std::move(condition)]() mutable { return !condition(); });
}

/// Calls `step` once a frame with the fraction of `seconds` gone by: with 0 at once, and with exactly 1 at the end.
/// A length of 0 or less makes the one call with 1.
Routine Ramp(float seconds, std::function<void(float)> step);
Routine UnscaledRamp(float seconds, std::function<void(float)> step);

/// A started routine. Awaiting it waits until that routine has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself finishes its current step. Stopping an ended routine does nothing.
    void Stop() const;

    auto operator co_await() const {
        return WaitUntil([handle = *this] { return !handle.IsRunning(); });
    }

private:
    std::weak_ptr<RoutineTask> task;
};

}  // namespace Engine
