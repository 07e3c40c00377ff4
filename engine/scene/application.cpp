/*
 * Drives the program frame by frame. The constructor stores the host in the run-wide Frame and
 * seeds the random numbers. Step then polls the host and runs the steps registered through
 * AddStep, phase by phase, with the world's starts, updates, routines and destruction in fixed
 * places between them. Run repeats this until the quit flag is set. The static functions work on
 * the same run-wide Frame, so they need no Application pointer.
 */
#include "engine/scene/application.h"

#include <deque>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

struct Frame {
    Host* host = nullptr;
    std::vector<HostEvent> events;
    /// Deques, because a step may add another while it runs.
    std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::Drawing) + 1> steps;
    bool isQuitRequested = false;
    int exitCode = 0;

    // The size is read again each round, so a step added to the phase that is now running still
    // gets its turn in this pass. One added to an earlier phase waits for the next frame.
    void Run(Phase phase) {
        auto& list = steps[static_cast<int>(phase)];
        for (std::size_t i = 0; i < list.size(); ++i) Guarded("frame step", list[i]);
    }
};

}  // namespace

Application::Application(Host& host) {
    RunWide<Frame>().host = &host;
    RunWide<World>();
    Random::Seed(host.RandomSeed());
}

Application::~Application() {
    Shutdown();
}

void Application::Shutdown() {
    World& world = RunWide<World>();
    world.NotifyQuit();
    // An OnDestroy may bring a manager back to life.
    while (!world.objects.empty()) world.Clear(true);
}

void Application::Step() {
    Frame& frame = RunWide<Frame>();
    World& world = RunWide<World>();

    Time::BeginFrame(frame.host->WaitForFrame());
    // The buffer is reused, so a span taken from Events() must not be kept beyond the frame.
    frame.events.clear();
    frame.host->PollEvents(frame.events);
    frame.Run(Phase::Input);
    // Quit just sets a flag here: the frame still goes through all its phases, and Run notices the
    // request afterwards.
    for (const HostEvent& event : frame.events) {
        if (event.type == HostEvent::Type::Quit) Quit();
        if (event.type == HostEvent::Type::Focus) world.NotifyFocus(event.down);
    }

    frame.Run(Phase::LoadCompletions);
    world.RunStarts();
    frame.Run(Phase::EventSystem);
    world.RunUpdates();
    world.scheduler.RunFrameStep();
    frame.Run(Phase::Sequencer);
    frame.Run(Phase::Animation);
    world.RunLateUpdates();
    frame.Run(Phase::Dynamics);
    frame.Run(Phase::Layout);
    frame.Run(Phase::Sound);
    frame.Run(Phase::Drawing);
    world.scheduler.RunEndOfFrame();
    world.RunDestruction();
}

int Application::Run() {
    while (!IsQuitRequested()) Step();
    return ExitCode();
}

Host& Application::GetHost() {
    return *RunWide<Frame>().host;
}
std::span<const HostEvent> Application::Events() {
    return RunWide<Frame>().events;
}

void Application::AddStep(Phase phase, std::function<void()> step) {
    RunWide<Frame>().steps[static_cast<int>(phase)].push_back(std::move(step));
}

void Application::Quit() {
    RunWide<Frame>().isQuitRequested = true;
}

void Application::Fail(std::string_view message) {
    // The exchange yields the previous code: the first failure gets 0 and is logged, a second gets
    // 1 and stays silent.
    if (std::exchange(RunWide<Frame>().exitCode, 1) == 0) LogError(message);
    Quit();
}

bool Application::IsQuitRequested() {
    return RunWide<Frame>().isQuitRequested;
}
int Application::ExitCode() {
    return RunWide<Frame>().exitCode;
}

}  // namespace Engine
