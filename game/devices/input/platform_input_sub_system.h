#pragma once

#include "engine/base/math.h"
#include "game/devices/input/input_key.h"

namespace Corvalen::EngineLibrary {

class IPlatformInputSubSystem {
public:
    virtual ~IPlatformInputSubSystem() = default;

    virtual void Initialize() = 0;
    virtual void UpdateInput() = 0;

    /// Went down in this frame.
    virtual bool IsDown(AliasInputKey alias) const = 0;
    virtual bool IsRelease(AliasInputKey alias) const = 0;
    /// Is held; the menus build their timed repeat on this.
    virtual bool IsRepeat(AliasInputKey alias) const = 0;
    virtual Engine::Vector2 GetLeftStick() const = 0;
    virtual Engine::Vector2 GetRightStick() const = 0;
    /// The sticks that move the cursor, merged.
    virtual Engine::Vector2 GetStick() const = 0;
    /// A button or trigger went down; directions do not count.
    virtual bool IsAnyDown() const = 0;

    /// The left button is the touch.
    virtual bool GetMouseLButtonDown() const = 0;
    virtual bool GetMouseLButtonUp() const = 0;
    virtual bool GetMouseLButton() const = 0;
    virtual bool GetMouseRButtonDown() const = 0;
    virtual bool GetMouseRButtonUp() const = 0;
    virtual bool GetMouseRButton() const = 0;
    virtual Engine::Vector3 GetMousePosition() const = 0;
};

}  // namespace Corvalen::EngineLibrary
