#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A program run by a test. It is killed if it still runs when this ends.
class Process {
public:
    /// `command` is what env(1) takes: settings, then the program and its arguments. Both outputs go to `log`.
    Process(std::vector<std::string> command, std::filesystem::path log);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Signal(int signal) const;
    bool IsRunning();
    /// The exit code, or 128 plus the signal that ended it; nothing when it outlasts the limit.
    std::optional<int> Wait(std::chrono::seconds limit = std::chrono::seconds(60));
    std::string Output() const;

private:
    std::filesystem::path log;
    pid_t id = 0;
    std::optional<int> status;
};

/// Asks again and again, in real time. False when the condition still fails after the limit.
bool Poll(const std::function<bool()>& condition, std::chrono::milliseconds limit);
