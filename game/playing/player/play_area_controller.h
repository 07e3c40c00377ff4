#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Corvalen::Player {

/// Darkens the view while the head is outside the play area, upside down, or looking straight down.
class PlayAreaController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// True only while the out-of-area screen is fully shown.
    bool IsOutOfArea() const { return isOutOfArea; }
    void SetIsOutOfArea(bool value) { isOutOfArea = value; }
    void SetPlayAreaTargetTransform(Engine::Ref<Engine::Transform> target) { targetTransform = std::move(target); }
    void SetOutOfRangeString(std::string message) { outOfRangeString = std::move(message); }

    /// Checks the head and moves the screen one step.
    void ViewOutOfArea();
    bool IsOutOfAreaRotationRange() const;
    void ToOutOfArea();
    void ToPlayArea();

protected:
    virtual bool IsCheckOutOfArea() const = 0;
    /// Starts checking `head`, with the standard message.
    void Watch(Engine::Ref<Engine::Transform> head);

private:
    bool IsOutOfAreaPositionRange() const;

    Engine::Ref<Engine::Transform> targetTransform;
    float deviceDownErrorRange = 10;     ///< Degrees from straight down.
    float deviceRotateErrorRange = 140;  ///< Degrees of roll.
    // The area's reach from the head's local origin.
    float deviceHorizonErrorRange = 0.5f;
    float deviceVerticalErrorRange = 0.5f;
    float deviceFrontErrorRange = 0.75f;
    float deviceBackErrorRange = 0.25f;
    float outofAreaFadeSpeed = 0.1f;  ///< Alpha per frame.
    bool disablePosition = false;
    bool disableRotation = false;

    std::string outOfRangeString;
    bool isOutOfArea = false;
};

/// The play-area check alone, for the head of a scene that has no player.
class TitlePlayAreaController : public PlayAreaController {
private:
    bool IsCheckOutOfArea() const override { return true; }
    void Start() override { Watch(GetTransform()); }
    void Update() override { ViewOutOfArea(); }
};

}  // namespace Corvalen::Player
