#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
class PlayableDirector;
}  // namespace Engine

namespace Corvalen::ModelController {

/// Blinks at random intervals, except while the field's timeline has the face or the animator says "DontBlink".
class AutoEyeBlink : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsEnableAutoEyeBlink() const { return isEnableAutoEyeBlink; }
    void SetIsEnableAutoEyeBlink(bool value) { isEnableAutoEyeBlink = value; }
    /// Whether the eyes are left as they are when blinking next resumes after a timeline.
    bool IsDontResetRestartAutoEyeBlink() const { return isDontResetRestartAutoEyeBlink; }
    void SetIsDontResetRestartAutoEyeBlink(bool value) { isDontResetRestartAutoEyeBlink = value; }

protected:
    void Start() override;
    void Update() override;

private:
    void FollowDirector();
    void PlayOnFace(std::string_view stateName);

    Engine::Ref<Engine::Animator> animator;
    float blinkRandomMinTime = 5;
    float blinkRandomMaxTime = 7;

    bool isEnableAutoEyeBlink = true;
    bool isDontResetRestartAutoEyeBlink = true;
    Engine::Ref<Engine::PlayableDirector> sceneTimelineDirector;
    float reminingTime = 0;
    bool hasParameterDontBlink = false;
};

}  // namespace Corvalen::ModelController
