/*
 * Stands in for a machine under a test's control. The input methods turn calls into HostEvents and
 * queue them, and PollEvents hands over the whole queue in the order of sending. Files go to a
 * temporary folder made by the constructor and removed by the destructor.
 */
#include "engine/host/test_host.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/host/gl_window.h"

namespace Engine {

using Type = HostEvent::Type;

TestHost::TestHost() {
    std::string pattern = std::filesystem::temp_directory_path() / "qesta-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so `pattern` holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder like " + pattern);
    // A test may point `dataFolder` elsewhere; the second copy makes sure that only the folder
    // made here is deleted.
    dataFolder = temporaryFolder = pattern;
}

TestHost::~TestHost() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFolder, ignored);
}

void TestHost::EnableGraphics() {
    // The old window closes before the new one opens, so the two never share SDL's state.
    window.reset();
    window = std::make_unique<GlWindow>(GlWindow::Kind::Offscreen, "", screenSize);
}

void TestHost::MoveMouse(Vector2 position) {
    mousePosition = position;
    Send({Type::MouseMove, 0, false, position});
}

void TestHost::SetMouseButton(MouseButton button, bool down) {
    Send({Type::MouseButton, static_cast<int>(button), down});
}
void TestHost::SetKey(KeyCode key, bool down) {
    Send({Type::Key, static_cast<int>(key), down});
}
void TestHost::SetPadButton(PadButton button, bool down) {
    Send({Type::PadButton, static_cast<int>(button), down});
}
void TestHost::SetPadAxis(PadAxis axis, float value) {
    Send({Type::PadAxis, static_cast<int>(axis), false, {value, 0}});
}
void TestHost::TurnWheel(float notches) {
    Send({Type::Wheel, 0, false, {0, notches}});
}
void TestHost::SetFocus(bool hasFocus) {
    Send({Type::Focus, 0, hasFocus});
}

void TestHost::Tap(Vector2 position) {
    // The position must be queued before the press, or the tap would begin at the old place.
    MoveMouse(position);
    SetMouseButton(MouseButton::Left, true);
    SetMouseButton(MouseButton::Left, false);
}

void TestHost::PressKey(KeyCode key) {
    SetKey(key, true);
    SetKey(key, false);
}

void TestHost::PollEvents(std::vector<HostEvent>& events) {
    events.insert(events.end(), queued.begin(), queued.end());
    queued.clear();
}

// A scan told to fail leaves no record, so `scannedMedia` lists successes only.
bool TestHost::ScanMedia(const std::filesystem::path& file, const std::string&) {
    if (!failsMediaScan) scannedMedia.push_back(file);
    return !failsMediaScan;
}

}  // namespace Engine
