/*
 * Runs the engine on a desktop through SDL. Each frame, WaitForFrame paces the loop by the steady
 * clock, and PollEvents drains SDL's queue into HostEvents and then refreshes the screen size that
 * mouse positions are scaled by. Sound runs beside this on SDL's own thread, which calls the
 * stored callback through a pointer to a member; the device must therefore be closed before that
 * member changes or dies.
 */
#include "engine/host/sdl_host.h"

#include <SDL.h>

#include <ctime>
#include <random>
#include <thread>
#include <utility>

namespace Engine {
namespace {

// SDL's codes, in the order of KeyCode, MouseButton, PadButton and PadAxis.
constexpr int Keys[] = {SDLK_ESCAPE, SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT};
constexpr int MouseButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT};
// The place in the table is the engine's code: SDL_CONTROLLER_BUTTON_A stands first and so becomes
// PadButton::South, 0. Reordering either side alone would mix up the buttons.
constexpr int PadButtons[] = {SDL_CONTROLLER_BUTTON_A,
                              SDL_CONTROLLER_BUTTON_B,
                              SDL_CONTROLLER_BUTTON_X,
                              SDL_CONTROLLER_BUTTON_Y,
                              SDL_CONTROLLER_BUTTON_BACK,
                              SDL_CONTROLLER_BUTTON_START,
                              SDL_CONTROLLER_BUTTON_LEFTSTICK,
                              SDL_CONTROLLER_BUTTON_RIGHTSTICK,
                              SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                              SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                              SDL_CONTROLLER_BUTTON_DPAD_UP,
                              SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                              SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                              SDL_CONTROLLER_BUTTON_DPAD_RIGHT};
constexpr int PadAxes[] = {SDL_CONTROLLER_AXIS_LEFTX,       SDL_CONTROLLER_AXIS_LEFTY,
                           SDL_CONTROLLER_AXIS_RIGHTX,      SDL_CONTROLLER_AXIS_RIGHTY,
                           SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

// The members are built in the order of their declaration: the window needs the title, and the
// screen size needs the window. `this->product` is meant, as the parameter of that name has
// already been moved from.
SdlHost::SdlHost(std::string company, std::string product)
    : company(std::move(company)),
      product(std::move(product)),
      window(GlWindow::Kind::Desktop, this->product, {1280, 720}),
      screenSize(window.PixelSize()) {
    // The click that focuses the window is a touch like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // HostEvent has no kind for typed text, so SDL need not produce any.
    SDL_StopTextInput();
    // Controllers are optional: a failure here leaves the host working without them, and the
    // destructor then has nothing to shut down.
    hasControllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlHost::~SdlHost() {
    // The device's thread uses `soundCallback`, so it has to end before the members are destroyed.
    StopSound();
    if (hasControllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

float SdlHost::WaitForFrame() {
    // At 60 frames a second the wait is 0.97 / 60 s, about 16.2 ms instead of 16.7. A rate of 0 or
    // less means no wait at all.
    if (targetFrameRate > 0) {
        // A little short of the period, so that a display that paces the frames itself does not miss its turn.
        const std::chrono::duration<double> period(0.97 / targetFrameRate);
        // The wait counts from the last frame's start, so the time spent on that frame is part of
        // it. A frame that has overrun goes on at once.
        std::this_thread::sleep_until(lastFrame + period);
    }
    const Clock::time_point now = Clock::now();
    // Storing the new time while taking the old one leaves no gap between frames: the lengths
    // returned add up to the time that has passed.
    return std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
}

// Turns SDL's window units, counted from the top, into pixels from the bottom, by way of the
// middle of the unit. With a window of 1280×720 and a screen of 2560×1440, (0, 0) becomes (0.5,
// 719.5) and then (1, 1439).
Vector2 SdlHost::ToPixels(int x, int y) const {
    const Vector2 size = window.Size();
    return Vector2(x + 0.5f, size.y - y - 0.5f) * Vector2(screenSize) / size;
}

void SdlHost::PollEvents(std::vector<HostEvent>& events) {
    using Type = HostEvent::Type;
    // Translates an SDL code into its index in the table. A code that the table lacks adds no
    // event, so other keys and buttons are dropped here.
    const auto add = [&](Type type, std::span<const int> codes, int code, bool down, Vector2 value = {}) {
        if (const auto found = std::ranges::find(codes, code); found != codes.end())
            events.push_back({type, static_cast<int>(found - codes.begin()), down, value});
    };

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: events.push_back({Type::Quit}); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.push_back({Type::Focus, 0, true});
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.push_back({Type::Focus, 0, false});
                break;
            case SDL_MOUSEMOTION:
                events.push_back({Type::MouseMove, 0, false, ToPixels(event.motion.x, event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The position goes first, so that the button changes where the click happened
                // even if no motion was reported before it.
                events.push_back({Type::MouseMove, 0, false, ToPixels(event.button.x, event.button.y)});
                add(Type::MouseButton, MouseButtons, event.button.button, event.button.state == SDL_PRESSED);
                break;
            case SDL_MOUSEWHEEL:
                events.push_back({Type::Wheel, 0, false, {event.wheel.preciseX, event.wheel.preciseY}});
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key repeats its down event; only the real press and release are passed
                // on.
                if (!event.key.repeat) add(Type::Key, Keys, event.key.keysym.sym, event.key.state == SDL_PRESSED);
                break;
            // SDL sends a controller's buttons and axes only once it is open. Here `which` is a
            // device index, but on removal it is an instance id, hence the lookup there.
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED:
                SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                add(Type::PadButton, PadButtons, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
                break;
            case SDL_CONTROLLERAXISMOTION: {
                const int axis = event.caxis.axis;
                // SDL's sticks are positive downwards and the engine's upwards, so the two
                // vertical axes change sign.
                const bool pointsDown = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
                // The lowest raw value, -32768, would give slightly less than -1.
                const float value = std::max(event.caxis.value / 32767.0f, -1.0f);
                add(Type::PadAxis, PadAxes, axis, false, {pointsDown ? -value : value, 0});
                break;
            }
            default: break;
        }
    }
    screenSize = window.PixelSize();
}

// Only NeverSleep is told apart; any other number of seconds leaves the timing to the desktop's
// own settings.
void SdlHost::SetSleepTimeout(int seconds) {
    if (seconds == NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool SdlHost::StartSound(int sampleRate, SoundCallback callback) {
    // An earlier device has to stop first, since its thread may still be inside the callback that
    // is replaced below.
    StopSound();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    soundCallback = std::move(callback);

    SDL_AudioSpec format{};
    format.freq = sampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = 1024;
    // SDL keeps this address for as long as the device is open. It points to the member, not to
    // the parameter, which ends with this call.
    format.userdata = &soundCallback;
    // SDL counts in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    format.callback = [](void* fill, Uint8* bytes, int size) {
        (*static_cast<SoundCallback*>(fill))({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    // The 0 at the end allows no change of format; SDL converts where the device differs, so the
    // callback can rely on stereo floats at `sampleRate`.
    soundDevice = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (soundDevice == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens a device paused, and the callback runs only from here on.
    SDL_PauseAudioDevice(soundDevice, 0);
    return true;
}

// Can be called repeatedly: the id is 0 when nothing plays. Closing waits for a running callback
// to finish, and the subsystem is then released once for the start that took it.
void SdlHost::StopSound() {
    if (soundDevice == 0) return;
    SDL_CloseAudioDevice(std::exchange(soundDevice, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SystemLanguage SdlHost::Language() const {
    return EnvironmentLanguage();
}

DateTime SdlHost::LocalTime() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0, so 125 and 5 mean June 2025.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::uint64_t SdlHost::RandomSeed() const {
    return std::random_device()();
}

std::filesystem::path SdlHost::PersistentDataPath() const {
    // The string belongs to SDL and must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(company.c_str(), product.c_str()),
                                                            &SDL_free);
    // SDL's path ends with a separator; parent_path removes just that and keeps the product's
    // folder.
    if (folder) return std::filesystem::path(folder.get()).parent_path();
    // SDL gives nothing when it cannot make the folder. Saving there then fails in the ordinary way.
    const std::string dataHome = Environment("XDG_DATA_HOME");
    return std::filesystem::path(dataHome.empty() ? Environment("HOME") + "/.local/share" : dataHome) / company /
           product;
}

std::filesystem::path SdlHost::DocumentsPath() const {
    return Environment("HOME") + "/Documents";
}

void SdlHost::OpenURL(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

}  // namespace Engine
