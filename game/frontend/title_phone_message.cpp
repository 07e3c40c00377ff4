/*
 * Plays the opening chat as one chain: fade to white, load and show the chat, wait for the music
 * to end, then choose the scene to play. StartOPPhoneMessage stores its arguments in members
 * before it starts the chain, because the later steps read them there. Until the chain is through,
 * each Update drives the pause manager.
 */
#include "game/frontend/title_phone_message.h"

#include "engine/assets/fields.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/game_define.h"
#include "game/core/pause_manager.h"
#include "game/core/resource_manager.h"
#include "game/frontend/shortcuts.h"
#include "game/playing/phone/phone_message.h"

namespace Corvalen {

using namespace Engine;
using namespace Frontend;
using EngineLibrary::PauseManager;

void TitlePhoneMessage::Describe(Fields& fields) {
    fields("fadeoutTime", fadeoutTime);
}

void TitlePhoneMessage::StartOPPhoneMessage(CameraMode mode, Ref<Transform> target, std::function<void()> showGuidance,
                                            Ref<Transform> frontCanvas) {
    cameraMode = mode;
    targetTransform = std::move(target);
    vrGuidanceAction = std::move(showGuidance);
    frontCanvasTransform = std::move(frontCanvas);
    StartCoroutine(StartOPPhoneMessageCoroutine());
}

void TitlePhoneMessage::Update() {
    if (!isEndPhoneMessage) PauseManager::Instance()->OnUpdate();
}

Routine TitlePhoneMessage::StartOPPhoneMessageCoroutine() {
    co_await Common::FadeManager::Instance()->FadeOut(fadeoutTime, BaseProjectDefine::WhiteColor);
    co_await PlayChat();
    // PlayChat can return while the music still sounds, for StopBGM is given a fade time; play
    // waits for silence.
    co_await WaitWhile([] { return AudioManager::Instance()->IsPlayingBGM(); });
    EnterPlay();
    isEndPhoneMessage = true;
}

Routine TitlePhoneMessage::PlayChat() {
    const auto data = Common::ResourceManager::Instance()->LoadResourceAsyncByAddress<Data::PhoneMessageData>(
        ProjectDefine::OpningPhoneMessageDataPath);
    co_await data;
    // World puts the pause menu on the chat's own target and Screen on the front canvas; None
    // leaves the canvas set before.
    if (cameraMode != CameraMode::None) {
        PauseManager::Instance()->SetCanvasTransform(cameraMode == CameraMode::World ? targetTransform
                                                                                     : frontCanvasTransform);
    }
    if (!data.Succeeded()) {
        // The chat would end by stopping the music and bringing back the voices, which Start has silenced.
        const auto audio = AudioManager::Instance();
        audio->StopBGM(fadeoutTime);
        audio->PlayAudioMixer(AudioManager::AudioType::PlayerVoice, 0);
        audio->PlayAudioMixer(AudioManager::AudioType::Voice, 0);
        co_return;
    }

    // The callback holds the flag as well, so a close that comes after this routine is gone still
    // writes to living memory.
    const auto isClosed = std::make_shared<bool>(false);
    PhoneMessage::Create(targetTransform, data.Result(), nullptr, [isClosed] { *isClosed = true; });
    co_await WaitUntil([&] { return *isClosed; });
}

void TitlePhoneMessage::EnterPlay() {
    using enum OptionTypes::PlayModeType;
    constexpr int Opening = GameDefine::GetSceneNo(GameDefine::SceneType::Opening);
    constexpr int Tracking = GameDefine::GetSceneNo(GameDefine::SceneType::Tracking);

    RunValues().SetStartSceneNo(Opening);
    const auto playMode = Options().PlayMode();
    if (playMode == VR && cameraMode == CameraMode::None) return;

    const bool needsGuidance = playMode == VR && cameraMode == CameraMode::Screen;
    // The conditional binds last: VR on the flat title and Gyro give Tracking, VR in World and the
    // other modes give Opening. Only the first of these goes through the guidance instead of
    // requesting the scene.
    RunValues().SetCurrentSceneNo(needsGuidance || playMode == Gyro ? Tracking : Opening);
    if (needsGuidance) {
        vrGuidanceAction();
    } else {
        RequestPlayingScene();
    }
}

}  // namespace Corvalen
