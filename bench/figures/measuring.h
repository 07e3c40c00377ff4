/*
 * Helpers for timing work, taking medians and reading memory. Figures go to stdout and notes to
 * stderr, so the figures can be collected without the notes.
 */
#pragma once

#include <fmt/format.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace Bench {

/// Milliseconds.
template <class Work>
double TimeOf(Work&& work) {
    // The steady clock does not jump when the system time is changed.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values);

/// Megabytes of a running process.
struct ResidentMemory {
    double now = 0;
    double peak = 0;

    static ResidentMemory Of(pid_t process);
};

void PrintFigure(std::string_view name, double value);

template <class... Values>
void Note(fmt::format_string<Values...> format, Values&&... values) {
    fmt::print(stderr, "{}\n", fmt::format(format, std::forward<Values>(values)...));
}

}  // namespace Bench
