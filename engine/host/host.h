#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/host/file_system.h"

namespace Engine {

enum class SystemLanguage {
    Unknown = 0,
    English = 1,
    French = 2,
    Japanese = 3,
    Korean = 4,
    Chinese = 5,  ///< With no script or region to tell which.
    ChineseSimplified = 6,
    ChineseTraditional = 7,
};

/// The language of a locale name such as "zh_TW.UTF-8".
SystemLanguage LanguageOfLocale(std::string_view locale);
/// The language of this process's locale: LC_ALL, else LC_MESSAGES, else LANG.
SystemLanguage EnvironmentLanguage();

struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 12, minute = 0, second = 0;
};

enum class KeyCode { Escape = 0, UpArrow = 1, DownArrow = 2, LeftArrow = 3, RightArrow = 4 };
enum class MouseButton { Left = 0, Right = 1 };

/// A game controller's buttons; the four face buttons go by position.
enum class PadButton {
    South = 0,
    East = 1,
    West = 2,
    North = 3,
    Back = 4,
    Start = 5,
    LeftStick = 6,
    RightStick = 7,
    LeftShoulder = 8,
    RightShoulder = 9,
    Up = 10,
    Down = 11,
    Left = 12,
    Right = 13,
};

/// Sticks run from -1 to 1, positive right and up; triggers from 0 to 1.
enum class PadAxis { LeftX = 0, LeftY = 1, RightX = 2, RightY = 3, LeftTrigger = 4, RightTrigger = 5 };

struct HostEvent {
    enum class Type {
        Quit = 0,
        Focus = 1,
        MouseMove = 2,
        MouseButton = 3,
        Wheel = 4,
        Key = 5,
        PadButton = 6,
        PadAxis = 7,
    };

    Type type = Type::Quit;
    int code = 0;       ///< The key, button or axis.
    bool down = false;  ///< Pressed, or focus gained.
    Vector2 value{};    ///< The mouse position in pixels from the lower left, the wheel's notches, or (axis value, 0).
};

/// Everything the engine asks of the machine. It outlives the application that runs on it.
class Host {
public:
    /// Fills interleaved stereo samples. Called on the device's own thread.
    using SoundCallback = std::function<void(std::span<float> samples)>;
    static constexpr int NeverSleep = -1;

    virtual ~Host() = default;

    /// Waits until the next frame is due and returns the seconds since the last one.
    virtual float WaitForFrame() = 0;
    /// Appends what has happened since the last call.
    virtual void PollEvents(std::vector<HostEvent>& events) = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void SetSleepTimeout(int seconds) = 0;

    /// Whether an OpenGL ES 3.0 context is current. Its default framebuffer has the screen's size.
    virtual bool HasGraphics() const = 0;
    /// In pixels, at least 1 by 1.
    virtual glm::ivec2 ScreenSize() const = 0;
    virtual Rect SafeArea() const;
    /// Shows what has been drawn. The renderer calls it.
    virtual void Present() = 0;

    /// False when there is no sound device.
    virtual bool StartSound(int sampleRate, SoundCallback callback) = 0;
    /// No callback runs after this returns.
    virtual void StopSound() = 0;

    virtual SystemLanguage Language() const = 0;
    virtual DateTime LocalTime() const = 0;
    virtual std::uint64_t RandomSeed() const = 0;
    /// The XR loader that the machine offers; empty for none.
    virtual std::string XRLoaderName() const { return "Cardboard Loader"; }

    virtual FileSystem& Files() = 0;
    /// Folders, without a separator at the end.
    virtual std::filesystem::path PersistentDataPath() const = 0;
    virtual std::filesystem::path DocumentsPath() const = 0;

    virtual void OpenURL(const std::string& url) = 0;
    /// Announces a new file to the device's gallery. False when that failed.
    virtual bool ScanMedia(const std::filesystem::path& file, const std::string& mimeType) = 0;
};

}  // namespace Engine
