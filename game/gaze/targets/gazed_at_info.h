#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace Corvalen::ModelController {

/// How far the gaze on one target has come. The target owns it and the reticle draws it. Times are seconds.
class GazedAtInfo {
public:
    enum class ReticleIconType {
        Default = 0,
        Action = 1,
        Talk = 2,
        Camera = 3,
        CameraCancel = 4,
        Move = 8,
        NextScene = 9,
    };

    GazedAtInfo(const Engine::Ref<Engine::GameObject>& target, float decisionTime, ReticleIconType icon)
        : gazedObject(target),
          objectName(target->Name()),
          objectTagName(target->Tag()),
          gazeDecisionTime(decisionTime),
          iconType(icon) {}

    const Engine::Ref<Engine::GameObject>& GazedObject() const { return gazedObject; }
    /// The name that a forced gaze and the carry-over go by; a choice window gives each answer its own.
    const std::string& ObjectName() const { return objectName; }
    void SetObjectName(std::string name) { objectName = std::move(name); }
    const std::string& ObjectTagName() const { return objectTagName; }

    float GazeDecisionTime() const { return gazeDecisionTime; }
    void SetGazeDecisionTime(float time) { gazeDecisionTime = time; }
    /// Metres that the reticle stands off the surface.
    float GazedExtrudeDistance() const { return gazedExtrudeDistance; }
    void SetGazedExtrudeDistance(float distance) { gazedExtrudeDistance = distance; }
    ReticleIconType IconType() const { return iconType; }
    void SetIconType(ReticleIconType type) { iconType = type; }

    /// Whether a dwell would decide anything in the normal mode.
    bool IsActionTarget() const { return isActionTarget; }
    void SetIsActionTarget(bool value) { isActionTarget = value; }
    /// The same for the camera mode.
    bool IsCameraTarget() const { return isCameraTarget; }
    void SetIsCameraTarget(bool value) { isCameraTarget = value; }

    /// The progress when the gaze last left.
    float PreGazedTime() const { return preGazedTime; }
    void SetPreGazedTime(float time) { preGazedTime = time; }

    float CurrentGazedTime() const { return startTime + elapsedTime; }
    bool IsOverGazedTime() const { return gazeDecisionTime <= CurrentGazedTime(); }
    void AddElapsedTime(float deltaTime) { elapsedTime += deltaTime; }
    void ResetElapsedTime() { elapsedTime = 0; }
    void SetCurrentGazedTime(float time) {
        elapsedTime = time;
        startTime = 0;
    }
    /// The progress carried over from an earlier gaze.
    void SetStartTime(float time) { startTime = time; }

private:
    Engine::Ref<Engine::GameObject> gazedObject;
    std::string objectName;
    std::string objectTagName;
    float gazeDecisionTime;
    float gazedExtrudeDistance = 0.4f;
    ReticleIconType iconType;
    bool isActionTarget = false;
    bool isCameraTarget = false;
    float preGazedTime = 0;
    float elapsedTime = 0;
    float startTime = 0;
};

}  // namespace Corvalen::ModelController
