#pragma once

#include "engine/assets/event.h"
#include "engine/xr/head_tracker.h"

namespace Engine {

/// The runtime of a standalone headset. Its controllers are the game controller, and its focus is the window's.
class HeadsetRuntime {
public:
    enum class Button { One = 0, Two = 1, Three = 2, Four = 3, Start = 4 };
    /// The primary hand is the left one.
    enum class Hand { Primary = 0, Secondary = 1 };
    enum class FoveationLevel { Off = 0, Low = 1, Medium = 2, High = 3 };

    static HeadsetRuntime& Instance();

    static bool GetButton(Button button);
    /// 0 to 1.
    static float GetIndexTrigger(Hand hand);
    static Vector2 GetThumbstick(Hand hand);
    static void RecenterPose();

    /// Raised while a HeadsetManager is in the scene.
    Event vrFocusLost, vrFocusAcquired, inputFocusLost, inputFocusAcquired;
    /// Requests to the headset's compositor; a window shows no difference.
    FoveationLevel foveationLevel = FoveationLevel::Off;
    bool usesDynamicFoveation = false;
};

/// Connects a scene to the runtime: turns its parent with the head, and reports the focus.
class HeadsetManager final : public HeadTransform {
private:
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace Engine
