#pragma once

#include "engine/animation/state_machine_behaviour.h"

namespace Corvalen::ModelController {

/// Keeps AutoEyeBlink off the face during a state.
class DontBlinkStateBehaviour : public Engine::StateMachineBehaviour {
public:
    static constexpr char DontBlinkParameterKey[] = "DontBlink";

    void Describe(Engine::Fields& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    bool dontBlink = false;
    bool disableOnExit = false;
};

/// Makes a state count as the character's idle pose while it plays.
class SecondStateRegisterBehaviour : public Engine::StateMachineBehaviour {
public:
    static constexpr char SecondStateHashParameterKey[] = "SecondStateHash";

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
};

/// Tells the controller's transitions whether an idle motion may be cut short.
class WaitMotionStateBehaviour : public Engine::StateMachineBehaviour {
public:
    static constexpr char DontAboartParameterKey[] = "DontAboart";

    void Describe(Engine::Fields& fields) override;
    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;

private:
    bool dontAbort = false;
};

}  // namespace Corvalen::ModelController
