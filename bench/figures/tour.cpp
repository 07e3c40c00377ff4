#include <unistd.h>

#include <map>
#include <set>

#include "bench/figures/drawing_floor.h"
#include "bench/figures/figures.h"
#include "bench/figures/measured_game.h"
#include "engine/render/graphics.h"
#include "game/core/fade/fade_manager.h"

namespace Bench {
namespace {

/// Few enough to draw every frame of a day in about a minute. Long steps only put more work into each frame.
constexpr int Fps = 4;
constexpr int FramesBetweenFloors = 50;
/// How many of the longest frames are timed a second time.
constexpr std::size_t Suspects = 300;
constexpr std::size_t LongestFramesNoted = 8;

/// Times are milliseconds.
struct TourFrame {
    int number = 0;
    int field = 0;
    bool isSeen = false;  ///< In a field, and the screen is not wholly covered.
    double time = 0;
    double floor = 0;  ///< The latest taken, like the next two.
    double peakMegabytes = 0, floorPeakMegabytes = 0;

    double Ratio() const { return time / floor; }
};

/// A whole day in the flat view, whose frames and photos are larger than the viewer's.
std::vector<TourFrame> PlayTour(const std::function<bool(int number)>& isDrawn) {
    return AnswersOf<TourFrame>([&] {
        // As on a player's first day, the driver has no compiled shader on the disk.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", true);
        const DrawingFloor floor;
        TourFrame latest;
        const auto record = [&](const MeasuredGame::Frame& frame) {
            if (latest.number % FramesBetweenFloors == 0) {
                latest.floor = floor.Measure(3);
                latest.floorPeakMegabytes = floor.PeakMegabytes();
            }
            latest.field = CurrentField();
            latest.isSeen = latest.field != 0 && Common::FadeManager::Instance()->CurrentFrontColor().a < 1;
            latest.time = frame.milliseconds;
            latest.peakMegabytes = ResidentMemory::Of(getpid()).peak;
            ChildProcess::Answer(latest);
            Engine::Graphics::SetDrawsFrames(isDrawn(++latest.number));
        };
        MeasuredGame({.mode = Autoplay::PlayMode::Gyro, .fps = Fps, .drawsEveryFrame = true, .hasSoundDevice = true},
                     record)
            .PlayDay();
    });
}

/// The game does the same work in the same frame of every run, but other processes hold it up in different ones. So the
/// longest frames are timed again, and count with the shorter of their two times.
void RetimeLongest(std::vector<TourFrame>& frames) {
    std::ranges::sort(frames, std::greater{}, &TourFrame::Ratio);
    const std::span suspects = std::span(frames).first(Suspects);
    std::set<int> drawn;
    for (const TourFrame& frame : suspects) drawn.insert({frame.number - 1, frame.number});
    const std::vector<TourFrame> again = PlayTour([&](int number) { return drawn.contains(number); });
    if (again.size() != frames.size()) throw std::runtime_error("the two tours went differently");
    for (TourFrame& frame : suspects) frame = std::ranges::min(frame, again[frame.number], {}, &TourFrame::Ratio);
    std::ranges::sort(frames, std::greater{}, &TourFrame::Ratio);
}

void NoteFields(const std::vector<TourFrame>& frames) {
    std::map<int, std::vector<double>> ratios;
    for (const TourFrame& frame : frames)
        if (frame.isSeen) ratios[frame.field].push_back(frame.Ratio());
    for (const auto& [field, each] : ratios)
        Note("tour of field {:3}: {} frames, median {:.2f} floors", field, each.size(), Median(each));
}

}  // namespace

void MeasureTour() {
    std::vector<TourFrame> frames = PlayTour([](int) { return true; });
    const TourFrame last = frames.back();
    const auto atPeak = std::ranges::find(frames, last.peakMegabytes, &TourFrame::peakMegabytes);
    Note("peak memory: {:.0f} MB at frame {} in field {}, floor {:.0f} MB", last.peakMegabytes, atPeak->number,
         atPeak->field, last.floorPeakMegabytes);
    NoteFields(frames);

    RetimeLongest(frames);
    std::erase_if(frames, [](const TourFrame& frame) { return !frame.isSeen; });
    for (const TourFrame& frame : std::span(frames).first(LongestFramesNoted))
        Note("long frame {} in field {}: {:.1f} ms, floor {:.1f} ms", frame.number, frame.field, frame.time,
             frame.floor);
    PrintFigure("hitch_ratio", frames.front().Ratio());
    PrintFigure("memory_over_floor_mb", last.peakMegabytes - last.floorPeakMegabytes);
}

}  // namespace Bench
