#pragma once

#include <string_view>

#include "engine/xr/headset.h"
#include "game/devices/input/gamepad_input_sub_system.h"

namespace Corvalen::EngineLibrary {

/// A phone has no keys: no alias ever fires, and only the touch answers.
class CardboardInputSubSystem final : public GamepadInputSubSystem {
public:
    static constexpr float DebugTimeScale = 10;
    /// Speeds the game up while more than two fingers are down.
    static void DebugInput();

private:
    void OnInitialize() override;
    void OnUpdateInput() override;
};

class OculusInputSubSystem final : public GamepadInputSubSystem {
public:
    static constexpr float DebugTimeScale = 10;
    /// Speeds the game up while button Two is held.
    static void DebugInput();

    static bool GetButton(std::string_view) { return false; }
    static bool GetPadButton(int) { return false; }
    static bool GetButton(Engine::HeadsetRuntime::Button button);
    /// Whether that hand's index trigger is pulled.
    static bool GetButton(Engine::HeadsetRuntime::Hand trigger);

private:
    void OnInitialize() override;
    void OnUpdateInput() override;
};

/// A console's pad, read by the names in the input bindings.
class PS4InputSubSystem final : public GamepadInputSubSystem {
public:
    static bool GetButton(std::string_view name);

    /// Swaps the decision and cancel buttons.
    bool isReverseEnterButton = false;

private:
    void OnInitialize() override;
    void OnUpdateInput() override;
};

class SwitchInputSubSystem final : public GamepadInputSubSystem {};

}  // namespace Corvalen::EngineLibrary
