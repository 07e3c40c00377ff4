#include "game/devices/input/input_manager.h"
#include "tests/game/devices/device_test.h"

namespace {

using namespace Engine;
using namespace Corvalen::EngineLibrary;
using enum AliasInputKey;

class Keys : public DeviceTest {
protected:
    static InputManager& Pad() { return *InputManager::Instance(); }

    /// The aliases that are held, by name.
    std::string Held() {
        Step(3);
        std::string names;
        for (const auto alias : {Decision, Cancel, Menu, Recenter, CursorUp, CursorDown, CursorLeft, CursorRight})
            if (Pad().IsRepeat(alias)) names += (names.empty() ? "" : " ") + std::string(EnumName(alias));
        return names;
    }
};

TEST_F(Keys, EachDeviceHasItsOwnTableAndThePhoneHasNone) {
    struct Case {
        std::variant<PadButton, PadAxis> control;
        float value;
        const char *oculus, *console;
    };
    const Case cases[] = {
        {PadButton::South, 1, "Decision", "Cancel"},
        {PadButton::East, 1, "Cancel", "Decision"},
        {PadButton::West, 1, "Decision", ""},
        {PadButton::North, 1, "Cancel", ""},
        {PadButton::Start, 1, "Menu Recenter", "Recenter"},
        {PadButton::Back, 1, "", "Menu"},
        {PadButton::Down, 1, "", "CursorDown"},
        {PadButton::Left, 1, "", "CursorLeft"},
        {PadAxis::LeftTrigger, 0.31f, "Decision", ""},
        {PadAxis::RightTrigger, 0.31f, "Decision", ""},
        {PadAxis::RightTrigger, 0.3f, "", ""},
        {PadAxis::LeftY, 1, "CursorUp", "CursorUp"},
        {PadAxis::RightX, 1, "CursorRight", ""},
    };
    const auto set = [&](const Case& c, float value) {
        if (const auto* button = std::get_if<PadButton>(&c.control))
            host.SetPadButton(*button, value > 0);
        else
            host.SetPadAxis(std::get<PadAxis>(c.control), value);
    };
    for (const Device device : {Device::Cardboard, Device::Oculus, Device::PS4}) {
        UseDevice(device);
        for (const Case& c : cases) {
            set(c, c.value);
            EXPECT_EQ(Held(), device == Device::Oculus ? c.oculus
                              : device == Device::PS4  ? c.console
                                                       : "")
                << EnumName(device) << ", case " << &c - cases;
            set(c, 0);
            EXPECT_EQ(Held(), "");
        }
    }
}

TEST_F(Keys, AHeldButtonGoesDownOnceAndUpOnce) {
    UseDevice(Device::PS4);
    std::string frames;
    for (const bool isHeld : {true, true, true, false, false}) {
        host.SetPadButton(PadButton::East, isHeld);
        Step();
        frames += Pad().IsDown(Decision) ? 'v' : Pad().IsRepeat(Decision) ? '_' : Pad().IsRelease(Decision) ? '^' : '.';
        EXPECT_EQ(Pad().IsAnyDown(), frames.size() == 1);
    }
    EXPECT_EQ(frames, "v__^.");
}

TEST_F(Keys, SticksHaveARoundDeadZoneAndMergeByTheLargerAxis) {
    UseDevice(Device::Oculus);
    host.SetPadAxis(PadAxis::LeftX, 0.2f);
    host.SetPadAxis(PadAxis::LeftY, 0.2f);
    EXPECT_EQ(Held(), "");
    EXPECT_EQ(Pad().GetStick(), Vector2());
    host.SetPadAxis(PadAxis::LeftX, 0.25f);
    EXPECT_EQ(Held(), "");
    EXPECT_EQ(Pad().GetStick(), Vector2(0.25f, 0.2f));
    host.SetPadAxis(PadAxis::RightY, -0.5f);
    EXPECT_EQ(Held(), "CursorDown");
    EXPECT_EQ(Pad().GetStick(), Vector2(0.25f, -0.5f));

    UseDevice(Device::PS4);
    host.SetPadButton(PadButton::Left, true);
    Step(3);
    EXPECT_EQ(Pad().GetStick(), Vector2(-1, 0));
}

}  // namespace
