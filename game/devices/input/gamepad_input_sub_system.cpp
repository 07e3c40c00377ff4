/*
 * Turns raw gamepad readings into pressed, held and released states for each key, and answers
 * queries through aliases that may stand for several keys. `UpdateInput` runs once per frame:
 * `OnUpdateInput` comes first, then the button slots are refreshed. Stick and D-pad directions are
 * written by the `Set...Data` methods instead. The left stick must be set before the D-pad, which
 * is merged into it.
 */
#include "game/devices/input/gamepad_input_sub_system.h"

#include "engine/input/input.h"
#include "game/devices/input/input_manager.h"

namespace Corvalen::EngineLibrary {

using namespace Engine;
using enum InputKey;

namespace {

/// On each axis the value of larger magnitude; the first when they are equal.
Vector2 Merged(Vector2 first, Vector2 second) {
    // `mix` with a bool vector picks per axis: (0.2, -0.9) and (-0.5, 0.9) give (-0.5, -0.9).
    return glm::mix(first, second, glm::greaterThan(glm::abs(second), glm::abs(first)));
}

}  // namespace

// Compares with the state of the previous call, so a second call in the same frame would wipe out
// the press or release just found.
void GamepadInputSubSystem::InputInfo::Set(bool isDown) {
    const bool was = std::exchange(isInputRepeat, isDown);
    isInputRelease = was && !isDown;
    isInputDown = !was && isDown;
}

void GamepadInputSubSystem::UpdateInput() {
    OnUpdateInput();
    for (InputInfo& slot : inputInfo)
        if (slot.inputType == InputType::Button) slot.Set(slot.IsDown());
}

bool GamepadInputSubSystem::AnyKey(AliasInputKey alias, bool InputInfo::* flag) const {
    const auto keys = aliasInput.find(alias);
    // An alias that has not been wired counts as not pressed.
    return keys != aliasInput.end() &&
           std::ranges::any_of(keys->second, [&](InputKey key) { return inputInfo[static_cast<int>(key)].*flag; });
}

Vector2 GamepadInputSubSystem::GetStick() const {
    Vector2 stick{};
    // The keys wired to `CursorUp` stand for all four directions here: a stick counts if its up
    // key is among them. The D-pad needs no case, as it is already part of `leftStick`.
    if (const auto keys = aliasInput.find(AliasInputKey::CursorUp); keys != aliasInput.end()) {
        for (const InputKey key : keys->second) {
            if (key == RightStickUp) stick = Merged(stick, rightStick);
            if (key == LeftStickUp) stick = Merged(stick, leftStick);
        }
    }
    return stick;
}

bool GamepadInputSubSystem::IsAnyDown() const {
    return std::ranges::any_of(inputInfo, [](const InputInfo& slot) {
        // Slots of type `Stick` are left out, so moving a stick or the D-pad does not count as a
        // key press.
        return slot.isInputDown && (slot.inputType == InputType::Button || slot.inputType == InputType::Analog);
    });
}

bool GamepadInputSubSystem::GetMouseLButtonDown() const {
    return Input::GetMouseButtonDown(MouseButton::Left);
}
bool GamepadInputSubSystem::GetMouseLButtonUp() const {
    return Input::GetMouseButtonUp(MouseButton::Left);
}
bool GamepadInputSubSystem::GetMouseLButton() const {
    return Input::GetMouseButton(MouseButton::Left);
}

void GamepadInputSubSystem::WireDirections(bool cursorTakesRightStick) {
    const auto wire = [&](AliasInputKey cursor, InputKey left, InputKey right, InputKey dpad) {
        // The right stick is marked even when the cursor does not take it, which keeps the button
        // loop in `UpdateInput` away from its slots.
        for (const InputKey key : {left, right, dpad}) Slot(key).inputType = InputType::Stick;
        aliasInput[cursor] = cursorTakesRightStick ? std::vector{left, right, dpad} : std::vector{left, dpad};
    };
    wire(AliasInputKey::CursorUp, LeftStickUp, RightStickUp, DPadUp);
    wire(AliasInputKey::CursorDown, LeftStickDown, RightStickDown, DPadDown);
    wire(AliasInputKey::CursorLeft, LeftStickLeft, RightStickLeft, DPadLeft);
    wire(AliasInputKey::CursorRight, LeftStickRight, RightStickRight, DPadRight);
}

void GamepadInputSubSystem::SetLeftStickData(Vector2 stick) {
    leftStick = stick;
    SetStickData(leftStick, InputManager::stickThreshold, LeftStickRight, LeftStickLeft, LeftStickUp, LeftStickDown);
}

void GamepadInputSubSystem::SetRightStickData(Vector2 stick) {
    rightStick = stick;
    SetStickData(rightStick, InputManager::stickThreshold, RightStickRight, RightStickLeft, RightStickUp,
                 RightStickDown);
}

void GamepadInputSubSystem::SetDPadData(Vector2 dpad) {
    // The stick has been through its dead zone by now, so drift below the threshold is already
    // zero. A stick at (0.8, 0) with the D-pad at (0, 1) gives (0.8, 1).
    leftStick = Merged(leftStick, dpad);
    SetStickData(dpad, 0, DPadRight, DPadLeft, DPadUp, DPadDown);
}

void GamepadInputSubSystem::SetStickData(Vector2& stick, float threshold, InputKey right, InputKey left, InputKey up,
                                         InputKey down) {
    // The dead zone is round and clears the caller's vector, while the directions are tested per
    // axis. With a threshold of 0.5, (0.4, 0.4) has length 0.57 and is kept, yet sets no
    // direction; (0.6, 0.6) sets both right and up.
    if (glm::dot(stick, stick) <= threshold * threshold) stick = {};
    Slot(right).Set(stick.x > threshold);
    Slot(left).Set(stick.x < -threshold);
    Slot(up).Set(stick.y > threshold);
    Slot(down).Set(stick.y < -threshold);
}

}  // namespace Corvalen::EngineLibrary
