#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "game/devices/input/platform_input_sub_system.h"

namespace Corvalen::EngineLibrary {

/// The slots, edges, dead zones and alias table that every platform shares.
class GamepadInputSubSystem : public IPlatformInputSubSystem {
public:
    struct InputInfo {
        InputType inputType = InputType::Invalid;
        std::function<bool()> inputCallback;
        bool isInputDown = false;
        bool isInputRepeat = false;
        bool isInputRelease = false;

        void Set(bool isDown);
        bool IsDown() const { return inputCallback && inputCallback(); }
    };

    void Initialize() override { OnInitialize(); }
    void UpdateInput() override;

    bool IsDown(AliasInputKey alias) const override { return AnyKey(alias, &InputInfo::isInputDown); }
    bool IsRelease(AliasInputKey alias) const override { return AnyKey(alias, &InputInfo::isInputRelease); }
    bool IsRepeat(AliasInputKey alias) const override { return AnyKey(alias, &InputInfo::isInputRepeat); }
    Engine::Vector2 GetLeftStick() const override { return leftStick; }
    Engine::Vector2 GetRightStick() const override { return rightStick; }
    Engine::Vector2 GetStick() const override;
    bool IsAnyDown() const override;

    bool GetMouseLButtonDown() const override;
    bool GetMouseLButtonUp() const override;
    bool GetMouseLButton() const override;
    bool GetMouseRButtonDown() const override { return false; }
    bool GetMouseRButtonUp() const override { return false; }
    bool GetMouseRButton() const override { return false; }
    Engine::Vector3 GetMousePosition() const override { return {}; }

protected:
    virtual void OnInitialize() {}
    /// Reads the left stick, the right stick and the D-pad, in that order, and any analog slots.
    virtual void OnUpdateInput() {}

    InputInfo& Slot(InputKey key) { return inputInfo[static_cast<int>(key)]; }
    /// Makes the twelve direction slots stick slots, and the cursor aliases out of them.
    void WireDirections(bool cursorTakesRightStick);

    void SetLeftStickData(Engine::Vector2 stick);
    void SetRightStickData(Engine::Vector2 stick);
    /// Also merges the D-pad into the left stick.
    void SetDPadData(Engine::Vector2 dpad);

    std::map<AliasInputKey, std::vector<InputKey>> aliasInput;

private:
    bool AnyKey(AliasInputKey alias, bool InputInfo::* flag) const;
    /// Applies a circular dead zone to `stick` and sets its four direction slots.
    void SetStickData(Engine::Vector2& stick, float threshold, InputKey right, InputKey left, InputKey up,
                      InputKey down);

    Engine::Vector2 leftStick{};
    Engine::Vector2 rightStick{};
    std::array<InputInfo, static_cast<int>(InputKey::DPadLeft) + 1> inputInfo;
};

}  // namespace Corvalen::EngineLibrary
