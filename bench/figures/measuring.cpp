/*
 * Takes medians, reads a process's memory from /proc and prints figures to stdout.
 */
#include "bench/figures/measuring.h"

#include <fstream>
#include <stdexcept>

namespace Bench {

double Median(std::vector<double> values) {
    if (values.empty()) throw std::runtime_error("nothing was measured");
    // For an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

ResidentMemory ResidentMemory::Of(pid_t process) {
    ResidentMemory memory;
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        if (word == "VmRSS:") status >> memory.now;
        if (word == "VmHWM:") status >> memory.peak;
    }
    // The peak stays 0 if the process is gone or its status cannot be opened.
    if (memory.peak == 0) throw std::runtime_error("cannot read the memory of a process");
    return {memory.now / 1024, memory.peak / 1024};
}

void PrintFigure(std::string_view name, double value) {
    fmt::print("{} {:.4g}\n", name, value);
    std::fflush(stdout);
}

}  // namespace Bench
