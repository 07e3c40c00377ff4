#pragma once

#include "engine/scene/active_list.h"
#include "engine/scene/component.h"

namespace Engine {

/// Gives a transform the head's rotation, at the start of every frame.
class HeadTransform : public Component {
public:
    void Describe(Fields& fields) override;

    const Ref<Transform>& Target() const { return target; }
    /// With no target the head turns nothing.
    void SetTarget(Ref<Transform> value) { target = std::move(value); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Transform> target;
};

/// The turn of the player's head or phone. On a desktop that is a drag with the right button, or the arrow keys. Each
/// new rig starts looking straight ahead.
class HeadTracker {
public:
    static constexpr float DegreesPerScreenHeight = 90;  ///< Of a drag; right and up turn right and up.
    static constexpr float KeyDegreesPerSecond = 60;
    static constexpr float MaximumPitch = 85;

    static HeadTracker& Instance();
    HeadTracker();

    float Yaw() const { return yaw; }
    /// Positive looks down.
    float Pitch() const { return pitch; }
    /// Of pitch and yaw over the last frame, in degrees a second.
    Vector2 RotationRate() const { return rotationRate; }
    /// Makes the present direction the forward one.
    void Recenter(bool horizontalOnly);

private:
    friend class HeadTransform;

    void Step();
    void Apply();

    float yaw = 0;
    float pitch = 0;
    Vector2 rotationRate{};
    ActiveList<HeadTransform> heads;
};

}  // namespace Engine
