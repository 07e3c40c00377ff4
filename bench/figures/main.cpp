/*
 * Runs the measurements named on the command line, or all of them when none is named, in the order
 * of the table. An unknown name ends the program with 2 before anything is measured. A measurement
 * that throws is noted and turns the exit code to 1, but the others still run.
 */
#include <algorithm>
#include <cstdlib>

#include "bench/figures/figures.h"
#include "bench/figures/measuring.h"

namespace {

using namespace Bench;

struct Measurement {
    std::string_view name;
    void (*take)();
};

constexpr Measurement Measurements[] = {{"startup", MeasureStartup}, {"scaling", MeasureScaling},
                                        {"frame", MeasureFlatView},  {"stereo", MeasureStereoView},
                                        {"tour", MeasureTour},       {"days", MeasureTenDays}};

}  // namespace

int main(int count, char** values) {
    const std::vector<std::string_view> wanted(values + 1, values + count);
    const auto isKnown = [](std::string_view name) {
        return std::ranges::count(Measurements, name, &Measurement::name);
    };
    if (!std::ranges::all_of(wanted, isKnown)) {
        Note("usage: qesta-bench [startup] [scaling] [frame] [stereo] [tour] [days]");
        return 2;
    }
    // Set before any measurement forks, so that the child processes inherit it.
    setenv("SDL_VIDEODRIVER", "offscreen", true);

    int exitCode = 0;
    for (const auto& [name, take] : Measurements) {
        if (!wanted.empty() && !std::ranges::count(wanted, name)) continue;
        try {
            take();
        } catch (const std::exception& failure) {
            Note("{} failed: {}", name, failure.what());
            exitCode = 1;
        }
    }
    return exitCode;
}
