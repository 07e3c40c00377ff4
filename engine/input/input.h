#pragma once

#include <string_view>

#include "engine/host/host.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 deltaPosition{};
};

/// The devices as they stood at the start of this frame. Positions are pixels from the lower left of the screen.
/// "Down" and "Up" hold for the one frame of the change, and a press and its release never share a frame.
namespace Input {

/// Begins to listen to the host. Registering the input types does this, so that no event is missed.
void Start();

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);

bool GetMouseButton(MouseButton button);
bool GetMouseButtonDown(MouseButton button);
bool GetMouseButtonUp(MouseButton button);
Vector2 MousePosition();
/// How far the mouse has moved in this frame with the button held.
Vector2 MouseDrag(MouseButton button);
/// Notches of the wheel; y is positive away from the player.
Vector2 MouseScrollDelta();

/// The left mouse button is the one touch. It is counted in the frame that ends it too.
int TouchCount();
Touch GetTouch(int index);
/// A mouse gives one touch either way.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

bool GetPadButton(PadButton button);
float GetPadAxis(PadAxis axis);

/// The controller by the names in "Data/InputBindings". An unknown name reads as released or 0.
bool GetButton(std::string_view name);
float GetAxisRaw(std::string_view name);
/// Follows the raw value over a few hundredths of a second.
float GetAxis(std::string_view name);

}  // namespace Input
}  // namespace Engine
