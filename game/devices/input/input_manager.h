/*
 * Gives game code one place to ask about input, whatever the platform. The manager owns a single
 * subsystem: Initialize hands it over, the private Update polls it, and the queries forward to it.
 * Each query tests the pointer first, so callers need no check of their own before a subsystem is
 * set.
 */
#pragma once

#include "game/core/singleton_component.h"
#include "game/devices/input/platform_input_sub_system.h"

namespace Corvalen::EngineLibrary {

/// Answers for the platform's input subsystem; without one, everything reads as false or zero.
class InputManager : public Common::System::SingletonComponent<InputManager> {
public:
    // The trigger code compares with a strict greater-than, so a trigger at exactly 0.3 counts as
    // released and one at 0.31 as pressed.
    static constexpr float stickThreshold = 0.3f;

    void Initialize(std::unique_ptr<IPlatformInputSubSystem> subSystem);
    // The manager keeps ownership; the pointer is null before Initialize and dangles once another
    // Initialize has replaced the subsystem.
    IPlatformInputSubSystem* InputSystem() const { return inputSystem.get(); }

    bool IsDown(AliasInputKey alias) const { return inputSystem && inputSystem->IsDown(alias); }
    bool IsRelease(AliasInputKey alias) const { return inputSystem && inputSystem->IsRelease(alias); }
    bool IsRepeat(AliasInputKey alias) const { return inputSystem && inputSystem->IsRepeat(alias); }
    bool IsAnyDown() const { return inputSystem && inputSystem->IsAnyDown(); }
    Engine::Vector2 GetLeftStick() const { return inputSystem ? inputSystem->GetLeftStick() : Engine::Vector2{}; }
    Engine::Vector2 GetRightStick() const { return inputSystem ? inputSystem->GetRightStick() : Engine::Vector2{}; }
    Engine::Vector2 GetStick() const { return inputSystem ? inputSystem->GetStick() : Engine::Vector2{}; }

    bool GetMouseLButtonDown() const { return inputSystem && inputSystem->GetMouseLButtonDown(); }
    bool GetMouseLButtonUp() const { return inputSystem && inputSystem->GetMouseLButtonUp(); }
    bool GetMouseLButton() const { return inputSystem && inputSystem->GetMouseLButton(); }
    bool GetMouseRButtonDown() const { return inputSystem && inputSystem->GetMouseRButtonDown(); }
    bool GetMouseRButtonUp() const { return inputSystem && inputSystem->GetMouseRButtonUp(); }
    bool GetMouseRButton() const { return inputSystem && inputSystem->GetMouseRButton(); }
    Engine::Vector3 GetMousePosition() const {
        return inputSystem ? inputSystem->GetMousePosition() : Engine::Vector3{};
    }

private:
    void Update() override;

    std::unique_ptr<IPlatformInputSubSystem> inputSystem;
};

}  // namespace Corvalen::EngineLibrary
