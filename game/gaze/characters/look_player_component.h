#pragma once

#include "engine/scene/component.h"

namespace Corvalen::ModelController {

/// Turns a character's eyes a little towards the player. Looking straight ahead, the left eye bone has the local angles
/// (-9, 0) and the right one, which faces the other way, (9, 180).
class LookPlayerComponent : public Engine::Component {
public:
    static constexpr float MoveInterpolation = 0.9f;  ///< The share of the old angle kept each frame.
    static constexpr float UpDownMaxRate = 5;         ///< Degrees.
    static constexpr float LeftRightMaxRate = 8;

    void Describe(Engine::Fields& fields) override;

    bool IsLook() const { return isLook; }
    void SetIsLook(bool value) { isLook = value; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void ChooseAngles();

    Engine::Ref<Engine::Transform> leftEye;
    Engine::Ref<Engine::Transform> rightEye;
    Engine::Ref<Engine::Transform> eyeTransform;  ///< Gives the eyes' up and right.
    bool isLook = false;

    // Pitch and yaw in degrees: where each eye is heading, and where it is.
    Engine::Vector2 nextEyeMoveLeftRate{};
    Engine::Vector2 nextEyeMoveRightRate{};
    Engine::Vector2 eyeMoveLeftRate{};
    Engine::Vector2 eyeMoveRightRate{};
    bool isFirstLook = false;  ///< The bones are not written before the first look.
};

}  // namespace Corvalen::ModelController
