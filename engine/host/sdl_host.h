#pragma once

#include <chrono>

#include "engine/host/gl_window.h"
#include "engine/host/host.h"

namespace Engine {

/// The desktop: a window, the sound device, game controllers, and the user's locale and folders.
/// Closing the window, SIGINT and SIGTERM all arrive as a Quit event.
class SdlHost final : public Host {
public:
    /// Throws std::runtime_error when there is no window or GL context to be had.
    SdlHost(std::string company, std::string product);
    ~SdlHost() override;

    float WaitForFrame() override;
    void PollEvents(std::vector<HostEvent>& events) override;
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetSleepTimeout(int seconds) override;
    bool HasGraphics() const override { return true; }
    glm::ivec2 ScreenSize() const override { return screenSize; }
    void Present() override { window.Swap(); }
    bool StartSound(int sampleRate, SoundCallback callback) override;
    void StopSound() override;
    SystemLanguage Language() const override;
    DateTime LocalTime() const override;
    std::uint64_t RandomSeed() const override;
    FileSystem& Files() override { return files; }
    std::filesystem::path PersistentDataPath() const override;
    std::filesystem::path DocumentsPath() const override;
    void OpenURL(const std::string& url) override;
    /// A desktop's file managers notice new files by themselves.
    bool ScanMedia(const std::filesystem::path&, const std::string&) override { return true; }

private:
    using Clock = std::chrono::steady_clock;

    Vector2 ToPixels(int x, int y) const;

    std::string company, product;
    GlWindow window;
    glm::ivec2 screenSize;
    FileSystem files;
    int targetFrameRate = 60;
    Clock::time_point lastFrame = Clock::now();
    bool hasControllers = false;
    std::uint32_t soundDevice = 0;
    SoundCallback soundCallback;
};

}  // namespace Engine
