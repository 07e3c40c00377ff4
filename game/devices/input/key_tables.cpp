/*
 * Fills the slot and alias tables for three kinds of controller and reads their axes. OnInitialize
 * wires slots and aliases once, and OnUpdateInput then feeds sticks, D-pad and analog triggers to
 * the shared base class. Cardboard has no such sources, so it feeds zeros. The DebugInput
 * functions stand apart from this and change the global time scale.
 */
#include "game/devices/input/key_tables.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "game/core/pause_manager.h"
#include "game/devices/input/input_manager.h"

namespace Corvalen::EngineLibrary {

using namespace Engine;
using enum InputKey;
using Hand = HeadsetRuntime::Hand;
using TouchButton = HeadsetRuntime::Button;

void CardboardInputSubSystem::OnInitialize() {
    WireDirections(true);
}

void CardboardInputSubSystem::OnUpdateInput() {
    SetLeftStickData({});
    SetRightStickData({});
    SetDPadData({});
}

void CardboardInputSubSystem::DebugInput() {
    if (PauseManager::Instance()->IsPause()) return;
    // At three fingers the scale becomes 10; when they lift, min(10, 1) brings it back to 1, while
    // a slower scale such as 0.5 is kept.
    Time::SetTimeScale(Input::TouchCount() > 2 ? DebugTimeScale : std::min(Time::TimeScale(), 1.0f));
}

bool OculusInputSubSystem::GetButton(TouchButton button) {
    return HeadsetRuntime::GetButton(button);
}

bool OculusInputSubSystem::GetButton(Hand trigger) {
    return HeadsetRuntime::GetIndexTrigger(trigger) > InputManager::stickThreshold;
}

void OculusInputSubSystem::OnInitialize() {
    // These slots get no callback, so InputInfo::IsDown reads false for them, and Square and
    // Triangle add nothing to the aliases below.
    for (const InputKey absent : {Square, Triangle, Touchpad, R1, L1, R3, L3}) Slot(absent) = {InputType::Button};
    Slot(Circle) = {InputType::Button, [] { return GetButton(TouchButton::One) || GetButton(TouchButton::Three); }};
    Slot(Cross) = {InputType::Button, [] { return GetButton(TouchButton::Two) || GetButton(TouchButton::Four); }};
    Slot(Option) = {InputType::Button, [] { return GetButton(TouchButton::Start); }};
    Slot(R2) = {InputType::Button, [] { return GetButton(Hand::Secondary); }};
    Slot(L2) = {InputType::Button, [] { return GetButton(Hand::Primary); }};

    aliasInput = {{AliasInputKey::Decision, {Circle, R2, L2}},
                  {AliasInputKey::Cancel, {Cross}},
                  {AliasInputKey::Menu, {Option, Square}},
                  {AliasInputKey::Recenter, {Option, Triangle}}};
    // Comes after the assignment to aliasInput, which replaces the whole map and would wipe out
    // the cursor aliases.
    WireDirections(true);
}

void OculusInputSubSystem::OnUpdateInput() {
    SetLeftStickData(HeadsetRuntime::GetThumbstick(Hand::Primary));
    SetRightStickData(HeadsetRuntime::GetThumbstick(Hand::Secondary));
}

void OculusInputSubSystem::DebugInput() {
    if (!PauseManager::Instance()->IsPause()) Time::SetTimeScale(GetButton(TouchButton::Two) ? DebugTimeScale : 1);
}

bool PS4InputSubSystem::GetButton(std::string_view name) {
    return Input::GetButton(name);
}

void PS4InputSubSystem::OnInitialize() {
    const auto wire = [&](InputKey key, InputType type) {
        // The slot's own name serves as the binding name, and key is captured by value because the
        // parameter is gone when the callback runs.
        Slot(key) = {type, [key] { return GetButton(EnumName(key)); }};
    };
    for (const InputKey key : {Square, Triangle, Option, Touchpad, R1, L1, R3, L3}) wire(key, InputType::Button);
    for (const InputKey key : {R2, L2}) wire(key, InputType::Analog);
    // Capturing this lets a change of isReverseEnterButton take effect at the next read, without
    // wiring the slots again.
    Slot(Circle) = {InputType::Button, [this] { return GetButton(isReverseEnterButton ? "Cross" : "Circle"); }};
    Slot(Cross) = {InputType::Button, [this] { return GetButton(isReverseEnterButton ? "Circle" : "Cross"); }};

    aliasInput = {{AliasInputKey::Decision, {Circle}},
                  {AliasInputKey::Cancel, {Cross}},
                  {AliasInputKey::Menu, {Touchpad}},
                  {AliasInputKey::Recenter, {Option}}};
    WireDirections(false);
}

void PS4InputSubSystem::OnUpdateInput() {
    SetLeftStickData({Input::GetAxisRaw("Horizontal_LeftStick"), Input::GetAxisRaw("Vertical_LeftStick")});
    SetRightStickData({Input::GetAxisRaw("Horizontal_RightStick"), Input::GetAxisRaw("Vertical_RightStick")});
    // Follows the left stick, into which it is merged; a vertical reading of 1 is passed on as -1.
    SetDPadData({Input::GetAxis("Horizontal_Dpad"), -Input::GetAxis("Vertical_Dpad")});
    Slot(L2).Set(Input::GetAxis("L2") > InputManager::stickThreshold);
    Slot(R2).Set(Input::GetAxis("R2") > InputManager::stickThreshold);
}

}  // namespace Corvalen::EngineLibrary
