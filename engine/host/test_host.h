#pragma once

#include <memory>
#include <optional>

#include "engine/host/host.h"

namespace Engine {

class GlWindow;

/// A machine that tests and tools control: fixed frame times, scripted input, no display and no sound device.
class TestHost : public Host {
public:
    class FailingFiles : public FileSystem {
    public:
        std::optional<Step> failingStep;

    private:
        bool Allows(Step step) override { return step != failingStep; }
    };

    /// The data folder is a temporary one that ends with the host.
    TestHost();
    ~TestHost() override;

    /// Opens an offscreen GL context of `screenSize`; call it before the application starts. Throws when there is none.
    void EnableGraphics();

    // Input, delivered at the start of the next frame. Positions are pixels from the lower left.
    void Send(const HostEvent& event) { queued.push_back(event); }
    void MoveMouse(Vector2 position);
    void SetMouseButton(MouseButton button, bool down);
    void SetKey(KeyCode key, bool down);
    void SetPadButton(PadButton button, bool down);
    void SetPadAxis(PadAxis axis, float value);
    void TurnWheel(float notches);
    void SetFocus(bool hasFocus);
    /// Down and up at once; the game sees them over the next two frames.
    void Tap(Vector2 position);
    void PressKey(KeyCode key);
    Vector2 MousePosition() const { return mousePosition; }

    float frameTime = 1.0f / 60;
    glm::ivec2 screenSize{1280, 720};  ///< With graphics, no larger than it was at EnableGraphics.
    std::optional<Rect> safeArea;
    SystemLanguage language = SystemLanguage::English;
    DateTime localTime{2025, 6, 15};
    std::uint64_t randomSeed = 1;
    std::string xrLoaderName = "Cardboard Loader";
    std::filesystem::path dataFolder;
    FailingFiles files;
    bool failsMediaScan = false;
    bool hasSoundDevice = false;  ///< Sound then moves on only as the test calls `pullSound`.

    // What the application has asked for.
    int targetFrameRate = 0;
    int sleepTimeout = 0;
    SoundCallback pullSound;
    std::vector<std::string> openedURLs;
    std::vector<std::filesystem::path> scannedMedia;

    float WaitForFrame() override { return frameTime; }
    void PollEvents(std::vector<HostEvent>& events) override;
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void SetSleepTimeout(int seconds) override { sleepTimeout = seconds; }
    bool HasGraphics() const override { return window != nullptr; }
    glm::ivec2 ScreenSize() const override { return screenSize; }
    Rect SafeArea() const override { return safeArea.value_or(Host::SafeArea()); }
    /// Leaves the picture in place, so that it can be read back after the frame.
    void Present() override {}
    bool StartSound(int, SoundCallback callback) override {
        if (hasSoundDevice) pullSound = std::move(callback);
        return hasSoundDevice;
    }
    void StopSound() override { pullSound = {}; }
    SystemLanguage Language() const override { return language; }
    DateTime LocalTime() const override { return localTime; }
    std::uint64_t RandomSeed() const override { return randomSeed; }
    std::string XRLoaderName() const override { return xrLoaderName; }
    FileSystem& Files() override { return files; }
    std::filesystem::path PersistentDataPath() const override { return dataFolder; }
    std::filesystem::path DocumentsPath() const override { return dataFolder / "Documents"; }
    void OpenURL(const std::string& url) override { openedURLs.push_back(url); }
    bool ScanMedia(const std::filesystem::path& file, const std::string& mimeType) override;

private:
    std::filesystem::path temporaryFolder;
    std::vector<HostEvent> queued;
    Vector2 mousePosition{};
    std::unique_ptr<GlWindow> window;
};

}  // namespace Engine
