/*
 * Keeps runs from overlapping and destroys a run's states, newest first, when it ends.
 */
#include "engine/base/run_wide.h"

#include <stdexcept>
#include <utility>

namespace Engine {

RunScope::RunScope() {
    if (current) throw std::logic_error("an application is already running");
    current = this;
}

RunScope::~RunScope() {
    while (!states.empty()) {
        const State state = states.back();
        states.pop_back();
        // The slot is emptied before the destructor runs, so FindRunWide gives null for a state
        // that is ending.
        state.destroy(std::exchange(*state.slot, nullptr));
    }
    current = nullptr;
}

void RunScope::RequireRun() {
    if (!current) throw std::logic_error("no application is running");
}

}  // namespace Engine
