/*
 * Compares how long the game and a floor program take from the fork to the first byte they send,
 * and prints the ratio of the medians. Starts of the two alternate, so that a change in the
 * machine's load touches both.
 */
#include "bench/figures/child_process.h"
#include "bench/figures/figures.h"
#include "bench/figures/measuring.h"
#include "engine/base/files.h"
#include "engine/host/test_host.h"

namespace Bench {
namespace {

constexpr int Starts = 11;

double TimeToFirstFrame(const std::string& program, const std::vector<std::string>& environment) {
    // Declared outside the timed work, so that the destructor's wait for the process to end is not
    // timed.
    std::optional<ChildProcess> process;
    return TimeOf([&] {
        process.emplace(program, environment);
        if (!process->Receive<char>()) throw std::runtime_error(program + " drew no frame");
    });
}

}  // namespace

void MeasureStartup() {
    const Engine::TestHost scratch;
    const std::vector<std::string> environment{
        "LD_PRELOAD=" + (Engine::InstallFolder() / "bin/qesta-first-frame.so").string(),
        "XDG_DATA_HOME=" + scratch.dataFolder.string(), "SDL_AUDIODRIVER=dummy"};

    std::vector<double> floor, game;
    for (int start = 0; start < Starts; ++start) {
        floor.push_back(TimeToFirstFrame("qesta-floor-start", environment));
        game.push_back(TimeToFirstFrame("qesta", environment));
    }
    Note("start: {:.0f} ms, floor {:.0f} ms", Median(game), Median(floor));
    PrintFigure("startup_ratio", Median(game) / Median(floor));
}

}  // namespace Bench
