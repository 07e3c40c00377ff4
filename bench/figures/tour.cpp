#include <unistd.h>

#include <map>

#include "bench/figures/drawing_floor.h"
#include "bench/figures/figures.h"
#include "bench/figures/measured_game.h"
#include "engine/base/time.h"
#include "engine/render/graphics.h"
#include "game/core/fade/fade_manager.h"

namespace Bench {
namespace {

using namespace Engine;
using Autoplay::PlayMode;

/// Few enough to draw every frame of a day in about a minute. Long steps only put more work into each frame.
constexpr int TourFps = 5;
constexpr int FramesBetweenFloors = 100;
constexpr int LongestFramesNoted = 8;

constexpr int Days = 10;
/// Over ten days only a sample of the frames is drawn.
constexpr int FramesBetweenDrawn = 25;

struct TourFrame {
    int number = 0;
    int field = 0;
    bool isSeen = false;  ///< In a field, and the screen is not wholly covered.
    double milliseconds = 0;
    double floor = 0;  ///< The latest taken.
    double peakMegabytes = 0, floorPeakMegabytes = 0;
};

void PlayTour() {
    // As on a player's first day, the driver has no compiled shader on the disk.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", true);
    const DrawingFloor floor;
    TourFrame latest;
    MeasuredGame game(PlayMode::Gyro, TourFps, true, [&](const MeasuredGame::Frame& frame) {
        if (latest.number++ % FramesBetweenFloors == 0) latest.floor = floor.Measure(3);
        latest.field = CurrentField();
        latest.isSeen = latest.field != 0 && Common::FadeManager::Instance()->CurrentFrontColor().a < 1;
        latest.milliseconds = frame.milliseconds;
        ChildProcess::Answer(latest);
    });
    game.PlayDay();
    ChildProcess::Answer(TourFrame{.floor = latest.floor,
                                   .peakMegabytes = ResidentMemory::Of(getpid()).peak,
                                   .floorPeakMegabytes = floor.PeakMegabytes()});
}

void NoteFields(const std::vector<TourFrame>& frames, double floor) {
    std::map<int, std::vector<double>> times;
    for (const TourFrame& frame : frames) times[frame.field].push_back(frame.milliseconds);
    for (const auto& [field, each] : times)
        Note("tour of field {:3}: {} frames, median {:.2f} floors", field, each.size(), Median(each) / floor);
}

}  // namespace

void MeasureTour() {
    // The game does the same work in the same frame of every run, but other processes hold it up in different ones.
    std::vector<TourFrame> frames = AnswersOf<TourFrame>(PlayTour);
    const std::vector<TourFrame> again = AnswersOf<TourFrame>(PlayTour);
    if (again.size() != frames.size()) throw std::runtime_error("the two tours went differently");
    std::vector<double> floors;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        frames[i].milliseconds = std::min(frames[i].milliseconds, again[i].milliseconds);
        floors.push_back(std::min(frames[i].floor, again[i].floor));
    }
    const double floor = Median(floors);
    const TourFrame end = std::max(frames.back(), again.back(), [](const TourFrame& a, const TourFrame& b) {
        return a.peakMegabytes < b.peakMegabytes;
    });

    std::erase_if(frames, [](const TourFrame& frame) { return !frame.isSeen; });
    NoteFields(frames, floor);
    std::ranges::sort(frames, std::greater{}, &TourFrame::milliseconds);
    for (const TourFrame& frame : std::span(frames).first(LongestFramesNoted))
        Note("long frame {} in field {}: {:.1f} ms, floor {:.1f} ms", frame.number, frame.field, frame.milliseconds, floor);
    PrintFigure("hitch_ratio", frames.front().milliseconds / floor);

    Note("peak memory: {:.0f} MB, floor {:.0f} MB", end.peakMegabytes, end.floorPeakMegabytes);
    PrintFigure("memory_over_floor_mb", end.peakMegabytes - end.floorPeakMegabytes);
}

void MeasureTenDays() {
    const std::vector<double> megabytes = AnswersOf<double>([] {
        MeasuredGame game(PlayMode::Gyro, TourFps, false, [](const MeasuredGame::Frame&) {
            Graphics::SetDrawsFrames(Time::FrameCount() % FramesBetweenDrawn == 0);
        });
        for (int day = 0; day < Days; ++day) {
            game.PlayDay();
            ChildProcess::Answer(ResidentMemory::Of(getpid()).now);
        }
    });
    Note("memory after each day: {:.1f} MB", fmt::join(megabytes, ", "));
    PrintFigure("memory_growth_percent", 100 * (megabytes.back() / megabytes[1] - 1));
}

}  // namespace Bench
