/*
 * Fades an animator's look-at weight in and out, and in each IK pass aims it at `lookPos`, which
 * trails the real target. Setting or resetting the target starts a routine that moves
 * `currentWeight`, and `OnAnimatorIK` hands that weight to the animator.
 */
#include "game/gaze/characters/ik_look_at_controller.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "game/core/audio/audio_manager.h"

namespace Corvalen::ModelController {

using namespace Engine;

void IKLookAtController::Describe(Fields& fields) {
    fields("lookAtStartTime", lookAtStartTime);
    fields("lookPos", lookPos);
    fields("lookAtTime", lookAtTime);
    fields("chaseSpeed", chaseSpeed);
    fields("weight", weight);
    fields("bodyWeight", bodyWeight);
    fields("headWeight", headWeight);
    fields("eyesWeight", eyesWeight);
    fields("clampWeight", clampWeight);
}

void IKLookAtController::Awake() {
    animator = GetComponent<Animator>();
}

void IKLookAtController::SetLookAtTarget(const Ref<Transform>& target) {
    targetTransform = target;
    // Without a position of its own, `OnAnimatorIK` would set the weight but have nowhere to aim.
    if (!lookPos) lookPos = target;
    ChangeWeight(weight);
}

void IKLookAtController::ResetLook() {
    // `lookPos` stays, so the head turns back from where it last looked while the weight falls.
    targetTransform = nullptr;
    ChangeWeight(0);
}

void IKLookAtController::SetLookAtVoice(const Ref<AudioSource>& source, std::string voiceID) {
    audioSource = source;
    lookAtStartVoiceID = std::move(voiceID);
}

void IKLookAtController::ChangeWeight(float targetWeight) {
    // Two routines at once would pull `currentWeight` towards different values. Stopping the old
    // one during its delay also cancels its voice.
    nowLookingCoroutine.Stop();
    nowLookingCoroutine = StartCoroutine(ChangeWeightCoroutine(targetWeight));
}

Routine IKLookAtController::ChangeWeightCoroutine(float targetWeight) {
    // A reset skips the delay and the voice, and starts fading at once.
    if (targetWeight > 0) {
        co_await WaitForSeconds(lookAtStartTime);
        if (!lookAtStartVoiceID.empty())
            EngineLibrary::AudioManager::Instance()->PlayVoice(audioSource, lookAtStartVoiceID, 1, 1);
    }
    // The rate comes from the distance, so the fade lasts `lookAtTime` wherever it starts: 0.25 to
    // 1 in 0.5 seconds is 1.5 per second. A time of 0 counts as 0.01 to avoid dividing by zero.
    const float rate = std::abs(targetWeight - currentWeight) / (lookAtTime == 0 ? 0.01f : lookAtTime);
    co_await WaitUntil([&] {
        currentWeight = MoveTowards(currentWeight, targetWeight, rate * Time::DeltaTime());
        return currentWeight == targetWeight;
    });
}

void IKLookAtController::OnAnimatorIK() {
    animator->SetLookAtWeight(currentWeight, bodyWeight, headWeight, eyesWeight, clampWeight);
    if (!lookPos) return;
    animator->SetLookAtPosition(lookPos->Position());
    // A target that is its own look position needs no chase. Otherwise, at a speed of 0.1, a gap
    // of 1 shrinks to 0.9 and then 0.81, pass by pass and regardless of frame time.
    if (targetTransform && targetTransform != lookPos)
        lookPos->SetPosition(LerpUnclamped(lookPos->Position(), targetTransform->Position(), chaseSpeed));
}

}  // namespace Corvalen::ModelController
