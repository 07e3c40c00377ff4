#include "game/gaze/tutorial/tutorial_voice_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/gaze/characters/model_animation_controller.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

using EngineLibrary::AudioManager;

void TutorialVoiceController::Describe(Fields& fields) {
    fields("targetAnimator", targetAnimator);
    fields("targetAudioSource", targetAudioSource);
    fields("callWaitTime", callWaitTime);
    fields("callPlayerWaitTime", callPlayerWaitTime);
    fields("callVoiceID", callVoiceID);
    fields("callTextID", callTextID);
    fields("callTextViewTime", callTextViewTime);
    fields("callPlayerVoiceID", callPlayerVoiceID);
    fields("callPlayerTextID", callPlayerTextID);
    fields("callPlayerTextViewTime", callPlayerTextViewTime);
}

void TutorialVoiceController::Start() {
    if (targetAnimator && Visit::Value(Visit::Keys::IsPlayTutorial) == 0) SetEnabled(false);
}

void TutorialVoiceController::Update() {
    if (!targetAnimator) return;
    // The reset repeats in each frame while progress is above 0, so the full callWaitTime has to
    // pass afterwards. It also comes before the event check, which is not reached until progress
    // is back at 0.
    if (targetAnimator->GetInteger("TutorialProgress") > 0) return Enter(PlayingState::None);
    if (targetAnimator->GetBool(ModelAnimationController::IsEventParameterName)) return SetEnabled(false);

    const auto isSilent = [this] { return !AudioManager::Instance()->IsPlaying(targetAudioSource); };
    switch (currentPlayingState) {
        case PlayingState::None:
            if (!HasWaited(callWaitTime)) break;
            Say(callVoiceID, callTextID, callTextViewTime);
            Enter(PlayingState::Call);
            break;
        case PlayingState::Call:
            // The order matters: HasWaited is skipped while the voice plays, so the pause is
            // counted from the end of the voice and not from its start.
            if (!isSilent() || !HasWaited(callPlayerWaitTime)) break;
            Say(callPlayerVoiceID, callPlayerTextID, callPlayerTextViewTime);
            Enter(PlayingState::CallPlayer);
            break;
        case PlayingState::CallPlayer:
            if (isSilent()) Enter(PlayingState::None);
            break;
    }
}

void TutorialVoiceController::Enter(PlayingState state) {
    currentPlayingState = state;
    currentCallWaitTime = 0;
}

// Advances the timer as well as testing it, so it must run at most once per frame. The test is
// strict: a wait of 0 passes in the first frame that has a positive delta.
bool TutorialVoiceController::HasWaited(float seconds) {
    currentCallWaitTime += Time::DeltaTime();
    return currentCallWaitTime > seconds;
}

void TutorialVoiceController::Say(const std::string& voiceID, const std::string& textID, float viewTime) {
    AudioManager::Instance()->PlayVoice(targetAudioSource, voiceID, 1, 1);
    ViewSubtitle(textID, viewTime);
}

void TutorialVoiceController::ViewSubtitle(const std::string& textID, float viewTime) {
    if (ParameterManager::Instance().OptionParamter().IsBarrierFreeSubtitlesON())
        StartCoroutine(ViewSubtitleCoroutine(textID, viewTime));
}

// Not a coroutine itself; it passes on the routine that Visit::ViewSubtitle returns.
Routine TutorialVoiceController::ViewSubtitleCoroutine(std::string textID, float viewTime) {
    return Visit::ViewSubtitle(std::move(textID), viewTime);
}

}  // namespace Corvalen::ModelController
