#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Animator;
}

namespace Corvalen::ModelController {

/// Sits a squirrel at its place, unless an ActiveObjectCondition on its object hides it at the start.
class SquirrelController : public Engine::Component {
public:
    static constexpr char MoveWaitAnimName[] = "Wait";
    static constexpr char MotionWaitAnimName[] = "Sit_loop";

    void Describe(Engine::Fields& fields) override;
    void PlayWaitAnimation();
    void SetTransform();

protected:
    void Start() override;

private:
    Engine::Vector3 targetPosition{};  ///< In the world.
    Engine::Vector3 targetRotation{};  ///< Local angles.
    Engine::Ref<Engine::Animator> moveAnimator;
    Engine::Ref<Engine::Animator> motionAnimator;
};

}  // namespace Corvalen::ModelController
