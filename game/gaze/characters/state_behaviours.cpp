/*
 * Publishes the entering and leaving of animation states as animator parameters, which transitions
 * and other code can read. Each behaviour writes its parameter on entry, from an authored flag or
 * from the state itself, and the exit handlers put it back to false or 0, in one case only if
 * asked to.
 */
#include "game/gaze/characters/state_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"

namespace Corvalen::ModelController {

using namespace Engine;

void DontBlinkStateBehaviour::Describe(Fields& fields) {
    fields("dontBlink", dontBlink);
    fields("disableOnExit", disableOnExit);
}

void DontBlinkStateBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    animator.SetBool(DontBlinkParameterKey, dontBlink);
}

void DontBlinkStateBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    // With disableOnExit off, the value written on entry outlives the state until something else
    // writes the parameter.
    if (disableOnExit) animator.SetBool(DontBlinkParameterKey, false);
}

void SecondStateRegisterBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int) {
    animator.SetInteger(SecondStateHashParameterKey, state.shortNameHash);
}

void SecondStateRegisterBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    animator.SetInteger(SecondStateHashParameterKey, 0);
}

void WaitMotionStateBehaviour::Describe(Fields& fields) {
    fields("dontAbort", dontAbort);
}

void WaitMotionStateBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) {
    // The key's text is "DontAboart", and the animator's parameter must carry exactly that
    // spelling to be found.
    animator.SetBool(DontAboartParameterKey, dontAbort);
}

void WaitMotionStateBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    animator.SetBool(DontAboartParameterKey, false);
}

}  // namespace Corvalen::ModelController
