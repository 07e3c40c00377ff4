#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Writes one line to stderr. Tests and the autoplayer fail on any line they do not expect. Frame thread only.
void LogError(std::string_view message);

/// The error lines of this run since the last call (the first hundred of them).
std::vector<std::string> TakeErrors();

/// Runs a callback; what it throws becomes one error line. Returns whether it ended normally.
template <class Function>
bool Guarded(std::string_view what, Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        LogError(std::string(what) + ": " + error.what());
        return false;
    }
}

}  // namespace Engine
