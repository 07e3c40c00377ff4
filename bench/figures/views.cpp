/*
 * Finds the view in each field that is slowest to draw, relative to the drawing floor. A forked
 * process plays a day, and between looks it turns the head through a grid of angles, times each
 * view briefly and measures the slowest ones again with care. It answers one view for each field
 * it surveys, and the parent notes them all and prints the worst. The same survey serves the flat
 * and the stereo mode.
 */
#include <set>

#include "bench/figures/drawing_floor.h"
#include "bench/figures/figures.h"
#include "bench/figures/measured_game.h"
#include "engine/base/time.h"
#include "engine/render/graphics.h"
#include "game/core/fade/fade_manager.h"
#include "game/playing/player/player_controller.h"
#include "tools/autoplay/sights.h"

namespace Bench {
namespace {

using namespace Engine;
using Autoplay::PlayMode;

constexpr int YawStep = 45;
// With eight yaws for each of these pitches, the quick look round covers 24 views.
constexpr float Pitches[] = {-15, 0, 20};
/// The quick look round is noisy, so this many of its slowest views are measured with care.
constexpr int Candidates = 2;
constexpr int Rounds = 5;
/// All of a round's frames together stay well below the dwell that would carry out what is looked at.
constexpr int FramesInARound = 5;
/// Seconds after which a field that has not waited for a look is measured as it plays.
constexpr double LongestArrival = 25;

/// Times are medians, in milliseconds.
struct View {
    int field = 0;
    Vector2 angles{};  ///< The head's yaw and pitch.
    bool isIdle = false;
    Graphics::Statistics drawn;
    double frame = 0, logic = 0, floor = 0;
    /// The medians of each round's ratio to the floor.
    double frameRatio = 0, logicRatio = 0;
    double allocations = 0;
};

/// Plays a day, and looks all round each field for the view that is slowest to draw.
class Survey {
public:
    // The whole survey happens in the constructor: PlayDay returns when the day is over, and the
    // hook has to be set before it.
    explicit Survey(PlayMode mode) : game({.mode = mode}) {
        game.driver.betweenLooks = [this] {
            if (IsFieldReady()) ChildProcess::Answer(HeaviestView());
        };
        game.PlayDay();
    }

private:
    bool IsFieldReady() {
        // Exchange stores the new field and returns the old one, so the arrival time is reset only
        // when the field changes.
        if (std::exchange(field, CurrentField()) != CurrentField()) arrivalTime = Time::UnscaledNow();
        if (field == 0 || seenIdle.contains(field) || Common::FadeManager::Instance()->IsEnableFade()) return false;
        // A field already measured in a sequence is measured again here once it waits for a look,
        // so one field can give two views.
        if (Autoplay::IsWaitingForLook()) return seenIdle.insert(field).second;
        // The insertion comes last, so a field is marked as seen only when its time is up.
        return Time::UnscaledNow() > arrivalTime + LongestArrival && seenInSequence.insert(field).second;
    }

    View HeaviestView() {
        const Vector3 before = Corvalen::Player::PlayerController::Instance()->MainCameraRoot()->LocalEulerAngles();
        std::vector<View> views;
        for (const float pitch : Pitches) {
            for (int yaw = 0; yaw < 360; yaw += YawStep) {
                View& view = views.emplace_back(View{.field = field, .angles = {yaw, pitch}});
                Face(view.angles);
                Graphics::SetDrawsFrames(true);
                // The shorter of two frames counts, as a disturbance from outside can only
                // lengthen one.
                view.frame = std::min(game.Step().milliseconds, game.Step().milliseconds);
            }
        }
        std::ranges::sort(views, std::greater{}, &View::frame);
        views.resize(Candidates);
        for (View& view : views) MeasureWithCare(view);
        // The Euler angles hold pitch in x and yaw in y, while Face takes yaw first.
        Face({before.y, before.x});
        // The careful ratios decide here, and may order the candidates differently from the quick
        // times.
        return std::ranges::max(views, {}, &View::frameRatio);
    }

    void MeasureWithCare(View& view) {
        std::vector<double> frames, logics, floors, frameRatios, logicRatios, allocations;
        const auto medianFrame = [&](bool draws) {
            Graphics::SetDrawsFrames(draws);
            // The first frame after drawing is switched on or off is not counted.
            game.Step();
            std::vector<double> times;
            for (int i = 0; i < FramesInARound; ++i) {
                const MeasuredGame::Frame frame = game.Step();
                times.push_back(frame.milliseconds);
                if (draws) allocations.push_back(frame.allocations);
            }
            return Median(times);
        };
        view.isIdle = Autoplay::IsWaitingForLook();
        for (int round = 0; round < Rounds; ++round) {
            // Looking away before each round interrupts the gaze, so that the dwell on a target
            // does not add up over the rounds.
            Face({view.angles.x, -60});
            Face(view.angles);
            floors.push_back(floor.Measure(FramesInARound));
            frames.push_back(medianFrame(true));
            logics.push_back(medianFrame(false));
            // Each round is compared with its own floor, taken just before, so a slow spell that
            // lasts through the round largely cancels out.
            frameRatios.push_back(frames.back() / floors.back());
            logicRatios.push_back(logics.back() / floors.back());
        }
        view.drawn = Graphics::LastFrame();
        view.frame = Median(frames);
        view.logic = Median(logics);
        view.floor = Median(floors);
        view.frameRatio = Median(frameRatios);
        view.logicRatio = Median(logicRatios);
        view.allocations = Median(allocations);
    }

    void Face(Vector2 angles) {
        // Drawing stays off after a turn, so callers have to switch it on again before they time a
        // drawn frame.
        Graphics::SetDrawsFrames(false);
        game.driver.TurnHead(angles.x, angles.y, INFINITY);
    }

    // Members are built in this order, so the floor's process is forked before the game starts.
    DrawingFloor floor;
    MeasuredGame game;
    std::set<int> seenIdle, seenInSequence;
    int field = 0;
    double arrivalTime = 0;
};

std::vector<View> SurveyFields(PlayMode mode) {
    const std::vector<View> views = AnswersOf<View>([&] { const Survey survey(mode); });
    for (const View& view : views)
        Note(
            "{} field {:3} at yaw {:3}, pitch {:3}: {:.2f} floors ({:.1f} ms, floor {:.1f} ms), {} draws, {} "
            "triangles, "
            "logic {:.3f} ms, {} allocations{}",
            mode == PlayMode::VR ? "stereo" : "flat", view.field, view.angles.x, view.angles.y, view.frameRatio,
            view.frame, view.floor, view.drawn.draws, view.drawn.triangles, view.logic, view.allocations,
            view.isIdle ? "" : " (in a sequence)");
    return views;
}

}  // namespace

void MeasureFlatView() {
    std::vector<View> views = SurveyFields(PlayMode::Gyro);
    const View heaviest = std::ranges::max(views, {}, &View::frameRatio);
    // Both ratios come from the one view that is heaviest to draw, so logic_ratio need not be the
    // highest of all views.
    PrintFigure("frame_ratio", heaviest.frameRatio);
    PrintFigure("logic_ratio", heaviest.logicRatio);
    // Only fields that wait for a look count as idle; views taken within a sequence are dropped.
    std::erase_if(views, [](const View& view) { return !view.isIdle; });
    PrintFigure("idle_allocations", std::ranges::max(views, {}, &View::allocations).allocations);
}

void MeasureStereoView() {
    PrintFigure("stereo_ratio", std::ranges::max(SurveyFields(PlayMode::VR), {}, &View::frameRatio).frameRatio);
}

}  // namespace Bench
