/*
 * Runs a phone chat as an overlay, from fade-in to removal. `Create` loads the template and hands
 * the chat to `Initialize`; from then on `LateUpdate` drives a state machine, with `Enter`
 * choosing the state and its delay and `Advance` doing the work once the delay has run out. The
 * messages themselves are played by `PhoneMessageManager`, which is started through its update
 * flag and watched through `EndFlag`. `PhoneMessage2D` uses the same manager without the state
 * machine.
 */
#include "game/playing/phone/phone_message.h"

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/render/texture.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/project_define.h"
#include "game/core/resource_manager.h"
#include "game/playing/field/field_controller.h"
#include "game/playing/phone/phone_message_manager.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen {

using namespace Engine;
using Common::FadeManager;
using Common::ResourceManager;
using Data::PhoneMessageData;
using EngineLibrary::AudioManager;

namespace {

void RestoreVoiceGroups() {
    AudioManager::Instance()->PlayAudioMixer(AudioManager::AudioType::PlayerVoice, 0);
    AudioManager::Instance()->PlayAudioMixer(AudioManager::AudioType::Voice, 0);
}

void SetFieldPostProcessWeight(float weight) {
    if (const auto field = PlayingSceneController::CurrentField()) field->SetPostProcessWeight(weight);
}

}  // namespace

void PhoneMessage::Create(Ref<Transform> targetTransform, AssetRef<PhoneMessageData> data,
                          AssetRef<Texture2D> captureImage, std::function<void()> closedAction) {
    // Everything is captured by value because the load may finish after `Create` has returned. If
    // no overlay can be made, `closedAction` still runs, so a caller waiting for it is not left
    // hanging.
    const auto show = [=](const AssetRef<Template>& source) {
        if (const auto overlay = Instantiate(source, targetTransform))
            overlay->GetComponent<PhoneMessage>()->Initialize(data, captureImage, closedAction);
        else if (closedAction)
            closedAction();
    };
    ResourceManager::Instance()->LoadResourceAsync<Template>(messagePrefPath, show, targetTransform);
}

void PhoneMessage::Describe(Fields& fields) {
    fields("messageManager", messageManager);
    fields("messageMax", messageMax);
}

void PhoneMessage::Initialize(AssetRef<PhoneMessageData> data, AssetRef<Texture2D> captureImage,
                              std::function<void()> closedAction) {
    messageData = std::move(data);
    this->closedAction = std::move(closedAction);
    messageManager->Initialize(messageMax, messageData, std::move(captureImage));
    // The manager sets its end flag at once when there is nothing to play, possibly because
    // `messageData` is empty. Going straight to `FINISH_STATE` avoids the states that read
    // `messageData`.
    if (messageManager->EndFlag()) return Enter(State::FINISH_STATE);

    SetFieldPostProcessWeight(0);
    Enter(State::INIT_WAIT, messageData->StartFadeWaitTime());
}

// The timer delays the work of `next`, not the change of state. With the default of 0, `Advance`
// handles the new state on the next `LateUpdate` that is not paused.
void PhoneMessage::Enter(State next, float timer) {
    state = next;
    stateTimer = timer;
}

void PhoneMessage::LateUpdate() {
    const auto pause = EngineLibrary::PauseManager::Instance();
    // Remembered before the pause check, so a request made while paused is not lost.
    if (pause->IsReturnToTitle()) isReturnToTitle = true;
    // A pause holds both the timer and the states, so the chat goes on from where it stopped.
    if (pause->IsPause()) return;

    // The request waits until the fade-in states are over. Dropping `closedAction` then lets
    // `Finish` remove the overlay without going on to what the caller had planned.
    if (isReturnToTitle && (state == State::CHECK_CHAT_END || state == State::POST_CHAT_END)) {
        closedAction = nullptr;
        Enter(State::FINISH_STATE);
    } else if (stateTimer <= 0) {
        Advance();
    }
    // Once below zero the timer stays there, and `Advance` runs every frame; this is how the
    // states that wait for a fade or for the chat keep polling.
    if (stateTimer >= 0) stateTimer -= Time::DeltaTime();
}

void PhoneMessage::Advance() {
    const auto fades = FadeManager::Instance();
    const auto audio = AudioManager::Instance();
    switch (state) {
        case State::INIT_WAIT:
            // Lowers the ambient sound by `ambDuckGain`; `PRE_FINISH_STATE` adds the same amount
            // back, so the two calls must stay paired.
            audio->IncreaseAmbientVolume(-ambDuckGain, messageData->StartFadeinTime());
            fades->StartFadeIn(messageData->StartFadeinTime(), messageData->StartFadeinColor());
            Enter(State::FADE_IN_WAIT);
            break;
        case State::FADE_IN_WAIT:
            if (!fades->IsFading()) Enter(State::POST_FADE_IN_WAIT, messageData->StartPostWaitTime());
            break;
        case State::POST_FADE_IN_WAIT:
            RestoreVoiceGroups();
            // The manager does nothing before this, which holds the first message back until the
            // fade-in and the wait after it are over.
            messageManager->SetUpdateFlag(true);
            Enter(State::CHECK_CHAT_END);
            break;
        case State::CHECK_CHAT_END:
            if (messageManager->EndFlag()) Enter(State::POST_CHAT_END, messageData->FinishingPostWaitTime());
            break;
        case State::POST_CHAT_END:
            StartFinishingFade();
            Enter(State::END_FADE_OUT);
            break;
        case State::END_FADE_OUT:
            if (!fades->IsFading()) Enter(State::PRE_FINISH_STATE);
            break;
        case State::PRE_FINISH_STATE:
            // The weight was set to 0 in `Initialize`. It comes back while the screen is covered,
            // and only if the player's options allow post-processing.
            if (ParameterManager::Instance().OptionParamter().UsePostprocess()) SetFieldPostProcessWeight(1);
            audio->IncreaseAmbientVolume(ambDuckGain, messageData->FinishingAfterWaitTime());
            // The overlay stays for as long as the ambient sound takes to rise. With the default
            // data, the waits and the fade from the end of the chat to `Finish` add up to 0.5 +
            // 0.5 + 0.5 = 1.5 seconds.
            Enter(State::FINISH_STATE, messageData->FinishingAfterWaitTime());
            break;
        case State::FINISH_STATE: Finish(); break;
        case State::NONE: break;
    }
}

void PhoneMessage::StartFinishingFade() {
    const PhoneMessageData& data = *messageData;
    const auto audio = AudioManager::Instance();
    if (data.FinishingBgmFadeoutTime() >= 0) audio->StopBGM(data.FinishingBgmFadeoutTime());
    audio->StopAllVoice(data.FinishingFadeoutTime());
    if (data.FinishingBgmMakeUpGainOffset() != 0)
        audio->IncreaseBgmVolume(data.FinishingBgmMakeUpGainOffset(), data.FinishingBgmMakeUpGainTime());
    FadeManager::Instance()->StartFadeOut(data.FinishingFadeoutTime(), data.FinishingFadeoutColor());
}

void PhoneMessage::Finish() {
    // `NONE` comes first, so that a further `LateUpdate` finds nothing left to do and
    // `closedAction` cannot run twice.
    Enter(State::NONE);
    // An empty chat skips `POST_FADE_IN_WAIT`, so for it this is the only call.
    RestoreVoiceGroups();
    Destroy(GetGameObject());
    if (closedAction) closedAction();
}

void PhoneMessage2D::Describe(Fields& fields) {
    fields("messageManager", messageManager);
    fields("messageMax", messageMax);
}

void PhoneMessage2D::Start() {
    const auto play = [this](const AssetRef<PhoneMessageData>& data) {
        // The manager must have its messages before the coroutine starts, because the coroutine
        // relies on its end flag. For an empty chat that flag is already set and `isEnd` follows
        // without a wait.
        messageManager->Initialize(messageMax, data, nullptr);
        StartCoroutine(PlayCoroutine());
    };
    ResourceManager::Instance()->LoadResourceAsync<PhoneMessageData>(ProjectDefine::OpningPhoneMessageDataPath, play,
                                                                     this);
}

Routine PhoneMessage2D::PlayCoroutine() {
    messageManager->SetUpdateFlag(true);
    co_await WaitUntil([this] { return messageManager->EndFlag(); });
    isEnd = true;
}

}  // namespace Corvalen
