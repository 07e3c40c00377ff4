#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/base/run_wide.h"
#include "engine/host/host.h"

namespace Engine {

/// Where the engine's systems join the frame. The components' own steps come between, as noted.
enum class Phase {
    Input = 0,
    LoadCompletions = 1,  ///< Then the pending `Start`s.
    EventSystem = 2,      ///< Then the `Update`s, and the routines in the order they were started.
    Sequencer = 3,
    Animation = 4,  ///< Then the `LateUpdate`s.
    Dynamics = 5,   ///< What follows the finished pose, such as spring bones.
    Layout = 6,
    Sound = 7,
    Drawing = 8,  ///< Then the end-of-frame routines, and destruction.
};

/// One run of the program on a host: the frame, the scene and all run-wide state. Only one exists at a time; the static
/// operations address that one.
class Application {
public:
    explicit Application(Host& host);
    ~Application();

    /// Tells the components that the application quits, then destroys every object. The destructor does so too.
    void Shutdown();

    void Step();
    /// Steps until a quit is requested and returns the exit code.
    int Run();

    static Host& GetHost();
    /// What the host reported at the start of this frame.
    static std::span<const HostEvent> Events();

    /// Adds a step to every frame of this run. A system does so in the constructor of its run-wide state.
    static void AddStep(Phase phase, std::function<void()> step);

    /// The run ends after this frame.
    static void Quit();
    /// The same with one error line and exit code 1. Only the first failure is reported.
    static void Fail(std::string_view message);
    static bool IsQuitRequested();
    static int ExitCode();

private:
    RunScope scope;
};

/// The window, in pixels.
namespace Screen {
inline int Width() {
    return Application::GetHost().ScreenSize().x;
}
inline int Height() {
    return Application::GetHost().ScreenSize().y;
}
inline Vector2 Size() {
    return Application::GetHost().ScreenSize();
}
inline Rect SafeArea() {
    return Application::GetHost().SafeArea();
}
}  // namespace Screen

}  // namespace Engine
