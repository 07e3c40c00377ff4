#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

/// Owns the run-wide state of one run of the program. Every Application has one, and only one exists at a time.
/// States end in the reverse order of their making.
class RunScope {
public:
    RunScope();
    ~RunScope();
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    static bool Exists() { return current != nullptr; }

private:
    template <class T>
    friend T& RunWide();
    template <class T>
    friend T* FindRunWide();

    struct State {
        void** slot;
        void (*destroy)(void*);
    };

    template <class T>
    static inline void* slotOf = nullptr;

    static void RequireRun();
    static inline RunScope* current = nullptr;
    std::vector<State> states;
};

/// The run's one `T`, made on first use. This takes the place of mutable statics. Frame thread only.
template <class T>
T& RunWide() {
    void*& slot = RunScope::slotOf<T>;
    if (!slot) [[unlikely]] {
        RunScope::RequireRun();
        slot = new T();
        RunScope::current->states.push_back({&slot, [](void* state) { delete static_cast<T*>(state); }});
    }
    return *static_cast<T*>(slot);
}

/// The run's `T` if it has been made and has not ended; for destructors, which must not make it anew.
template <class T>
T* FindRunWide() {
    return static_cast<T*>(RunScope::slotOf<T>);
}

}  // namespace Engine
