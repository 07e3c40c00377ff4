#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

namespace Engine {
class AudioSource;
}

namespace Corvalen::ModelController {

/// Turns the head and body of the animator on its object towards a target, after a short delay.
class IKLookAtController : public Engine::Component, public Engine::IAnimatorIK {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Engine::Animator>& GetAnimator() const { return animator; }

    void SetLookAtTarget(const Engine::Ref<Engine::Transform>& target);
    void ResetLook();
    /// A voice for the moment a look begins.
    void SetLookAtVoice(const Engine::Ref<Engine::AudioSource>& source, std::string voiceID);

    void OnAnimatorIK() override;

protected:
    void Awake() override;

private:
    void ChangeWeight(float targetWeight);
    Engine::Routine ChangeWeightCoroutine(float targetWeight);

    float lookAtStartTime = 0.5f;
    Engine::Ref<Engine::Transform> lookPos;  ///< Chases the target; the first target itself by default.
    float lookAtTime = 0.5f;
    float chaseSpeed = 0.1f;  ///< The share of the gap closed in each animation pass.
    float weight = 1;
    float bodyWeight = 0.1f;
    float headWeight = 0.36f;
    float eyesWeight = 1;
    float clampWeight = 0.25f;

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Transform> targetTransform;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::string lookAtStartVoiceID;
    float currentWeight = 0;
    Engine::RoutineHandle nowLookingCoroutine;
};

}  // namespace Corvalen::ModelController
