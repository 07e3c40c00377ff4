/*
 * Plays ten days in one forked game process and reports how far its resident memory has grown. The
 * child answers one reading after each day, and the parent gathers them until the child ends.
 */
#include <unistd.h>

#include "bench/figures/child_process.h"
#include "bench/figures/figures.h"
#include "bench/figures/measured_game.h"
#include "bench/figures/measuring.h"
#include "engine/base/time.h"
#include "engine/render/graphics.h"

namespace Bench {
namespace {

constexpr int Days = 10;
constexpr int Fps = 4;
/// Only a sample of the frames is drawn: one in about ten seconds.
constexpr int FramesBetweenDrawn = 41;

}  // namespace

void MeasureTenDays() {
    const std::vector<double> megabytes = AnswersOf<double>([] {
        MeasuredGame game({.mode = Autoplay::PlayMode::Gyro, .fps = Fps}, [](const MeasuredGame::Frame&) {
            const bool isInTitle = CurrentField() == 0;
            Engine::Graphics::SetDrawsFrames(isInTitle || Engine::Time::FrameCount() % FramesBetweenDrawn == 0);
        });
        for (int day = 0; day < Days; ++day) {
            game.PlayDay();
            ChildProcess::Answer(ResidentMemory::Of(getpid()).now);
        }
    });
    Note("memory at the title's menu after each day: {:.1f} MB", fmt::join(megabytes, ", "));
    // The second day is the baseline, so what the first day loads does not count as growth. With
    // 200 MB then and 210 MB at the end, this prints 5.
    PrintFigure("memory_growth_percent", 100 * (megabytes.back() / megabytes[1] - 1));
}

}  // namespace Bench
