#pragma once

#include "game/core/base_component.h"

namespace Corvalen {

/// Keeps its object in front of the player's view, easing after it or sticking to it.
class FollowCamera : public Common::System::BaseComponent {
public:
    void Describe(Engine::Fields& fields) override;

    bool EnableFollow() const { return enableFollow; }
    void SetEnableFollow(bool value) { enableFollow = value; }
    bool IsStick() const { return isStick; }
    void SetIsStick(bool value) { isStick = value; }
    bool IsOnceStick() const { return isOnceStick; }
    void SetIsOnceStick(bool value) { isOnceStick = value; }
    bool NoneFollowMoveY() const { return noneFollowMoveY; }
    void SetNoneFollowMoveY(bool value) { noneFollowMoveY = value; }
    bool LimitRotationXZ() const { return limitRotationXZ; }
    void SetLimitRotationXZ(bool value) { limitRotationXZ = value; }
    bool KeepDistance() const { return keepDistance; }
    void SetKeepDistance(bool value) { keepDistance = value; }
    float ZDistance() const { return zDistance; }
    void SetZDistance(float value) { zDistance = value; }
    /// The distance when the component started.
    float DefaultZDistance() const { return defaultZDistance; }
    void SetZDistanceOffset(float offset) { zDistance = defaultZDistance + offset; }

    Engine::Vector3 GetTargetPosition();
    /// Depends on the height found by the last `GetTargetPosition`.
    Engine::Quaternion GetTargetRotation() const;
    /// Jumps to the target pose.
    void ResetPosition();

protected:
    void Start() override;
    void Update() override;

private:
    bool isStartFollow = false;
    bool isStick = false;
    bool isOnceStick = false;      ///< Stick for one frame, then ease.
    bool noneFollowMoveY = false;  ///< Keep the object's own height.
    bool limitRotationXZ = false;  ///< Stand upright near the floor.
    float zDistance = 1;
    bool keepDistance = false;       ///< Near the floor, keep the distance along the level forward.
    float minPosY = 0.4f;            ///< Metres above the floor.
    float followResolution = 20;     ///< The gap closes by one part in this many each frame.
    float followRotateStep = 0.75f;  ///< Degrees a frame.

    bool enableFollow = true;
    float defaultZDistance = 0;
    float targetPosY = 0;
};

}  // namespace Corvalen
