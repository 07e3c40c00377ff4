#pragma once

#include "game/gaze/characters/base_model_controller.h"

namespace Engine {
class SpringBones;
}

namespace Corvalen::ModelController {

/// A character in the field: takes its start pose, then eases its springs in so that hair and clothes do not fly.
class ModelAnimationController : public BaseModelController {
public:
    /// Each but `Default`, which is no pose, plays the state of its name with "_loop" added.
    enum class StartAnimationState { Default = 0, Stand = 1, Sit = 2, SitBlanket = 3, Squat = 4, DogRun = 5 };

    static constexpr float SpringBoneBlendStartWaitTime = 0.1f;
    static constexpr float SpringBoneBlendTime = 1.2f;
    static constexpr char IsEventParameterName[] = "IsEvent";

    void Describe(Engine::Fields& fields) override;

    void DisableEventFlag();
    /// Sets "IsEvent" and, once the first lesson of the tutorial is over, waits until the character is idle.
    Engine::Routine ActionWaitCoroutine();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine StartAnimation(std::string stateName);

    StartAnimationState startState = StartAnimationState::Default;
    Engine::Ref<Engine::SpringBones> springBones;
};

}  // namespace Corvalen::ModelController
