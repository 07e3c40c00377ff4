#pragma once

namespace Corvalen::EngineLibrary {

/// The input slots, which each platform wires to its own controller.
enum class InputKey {
    Invalid = 0,
    Circle = 1,
    Cross = 2,
    Square = 3,
    Triangle = 4,
    Option = 5,
    Touchpad = 6,
    LeftStickUp = 7,
    LeftStickDown = 8,
    LeftStickRight = 9,
    LeftStickLeft = 10,
    RightStickUp = 11,
    RightStickDown = 12,
    RightStickRight = 13,
    RightStickLeft = 14,
    R1 = 15,
    L1 = 16,
    R2 = 17,
    L2 = 18,
    R3 = 19,
    L3 = 20,
    DPadUp = 21,
    DPadDown = 22,
    DPadRight = 23,
    DPadLeft = 24,
    Max = 32,
};

/// What the game asks for.
enum class AliasInputKey {
    Decision = 0,
    Cancel = 1,
    Menu = 2,
    Recenter = 3,
    CursorUp = 4,
    CursorDown = 5,
    CursorLeft = 6,
    CursorRight = 7,
};

enum class InputType {
    Invalid = 0,
    Button = 1,  ///< Read through its callback.
    Stick = 2,   ///< Set from a stick or the D-pad.
    Analog = 3,  ///< Set by the platform's own update.
};

}  // namespace Corvalen::EngineLibrary
