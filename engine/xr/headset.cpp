/*
 * Answers for a headset with the engine's own input, reading buttons, triggers and sticks from the
 * game pad, sending a recentre to HeadTracker, and passing focus changes on to the runtime's
 * events.
 */
#include "engine/xr/headset.h"

#include "engine/base/run_wide.h"
#include "engine/input/input.h"

namespace Engine {

HeadsetRuntime& HeadsetRuntime::Instance() {
    return RunWide<HeadsetRuntime>();
}

bool HeadsetRuntime::GetButton(Button button) {
    // The entries stand in the order of Button's values, so Three, which is 2, reads West. A new
    // button needs its entry at the matching place.
    constexpr PadButton Pad[] = {PadButton::South, PadButton::East, PadButton::West, PadButton::North,
                                 PadButton::Start};
    return Input::GetPadButton(Pad[static_cast<int>(button)]);
}

float HeadsetRuntime::GetIndexTrigger(Hand hand) {
    return Input::GetPadAxis(hand == Hand::Primary ? PadAxis::LeftTrigger : PadAxis::RightTrigger);
}

Vector2 HeadsetRuntime::GetThumbstick(Hand hand) {
    if (hand == Hand::Primary) return {Input::GetPadAxis(PadAxis::LeftX), Input::GetPadAxis(PadAxis::LeftY)};
    return {Input::GetPadAxis(PadAxis::RightX), Input::GetPadAxis(PadAxis::RightY)};
}

void HeadsetRuntime::RecenterPose() {
    // True resets the yaw alone and leaves the pitch as it is.
    HeadTracker::Instance().Recenter(true);
}

void HeadsetManager::Awake() {
    // A target that is already set wins over the parent.
    if (!Target()) SetTarget(GetTransform()->Parent());
}

void HeadsetManager::OnApplicationFocus(bool hasFocus) {
    const HeadsetRuntime& runtime = HeadsetRuntime::Instance();
    (hasFocus ? runtime.vrFocusAcquired : runtime.vrFocusLost).Invoke();
    (hasFocus ? runtime.inputFocusAcquired : runtime.inputFocusLost).Invoke();
}

}  // namespace Engine
