/*
 * Runs a photo from the start of its clip to whatever follows, as a chain of routines. `Act` saves
 * the player's state and starts `Capture`, whose callback sets `isCaptureEnd`. `OnClipStop` starts
 * `AfterCapture`, which waits for that flag and then picks a chat, a field change or the return of
 * the camera. The callback given to the chat starts `AfterChat`. The phone camera may vanish or
 * the game return to the title during a wait, so the routines test for this again between steps.
 */
#include "game/timeline/camera_capture.h"

#include "engine/base/time.h"
#include "engine/render/sprite.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/project_define.h"
#include "game/core/resource_manager.h"
#include "game/gaze/camera/ui_camera_capture.h"
#include "game/playing/field/field_controller.h"
#include "game/playing/phone/phone_message.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/player/player_ui_canvas_controller.h"
#include "game/playing/playing_scene_controller.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

using Common::FadeManager;
using Player::PlayerController;
using PlayerStateType = PlayerController::PlayerStateType;

namespace {

void SetPlayerState(PlayerStateType state) {
    if (const Ref<PlayerController> player = PlayerController::Instance()) player->ChangePlayerState(state);
}

void DestroyPreview() {
    if (const Ref<UICameraCapture> preview = UICameraCapture::Instance()) preview->Destroy();
}

}  // namespace

void CameraCaptureBehaviour::Initialize(std::shared_ptr<CameraCaptureParameter> record) {
    ParameterBehaviour::Initialize(std::move(record));
    // Looked up once, so the clip stays with the field that was current at this moment. Without a
    // field the reference stays empty, and `Act` gives up on the photo.
    if (const auto field = PlayingSceneController::CurrentField()) cameraParameter = field->PhoneCameraComponent();
    pauseManager = EngineLibrary::PauseManager::Instance();
}

void CameraCaptureBehaviour::Act(Playable&) {
    // A second start keeps the state from before the photo: by now the player's is only this clip's own event mode.
    if (isCaptureEnd) return GiveCameraBack();
    if (cameraCaptureCoroutine.IsRunning()) return;

    // Must come before the switch to event mode below, or that mode would be what is restored
    // later.
    if (const Ref<PlayerController> player = PlayerController::Instance()) prevState = player->PlayerState();
    if (!cameraParameter) {
        // Nothing can be captured without a camera. As `isCapturing` stays false, `OnClipStop`
        // starts no ending for this clip.
        isCaptureEnd = true;
        return GiveCameraBack();
    }
    isCapturing = true;
    SetPlayerState(PlayerStateType::EventMode);
    if (parameter->isSEPlay)
        EngineLibrary::AudioManager::Instance()->PlaySE(BaseProjectDefine::CameraShutterSEPath, 1, 1);
    cameraCaptureCoroutine = StartRoutine(Capture());
}

void CameraCaptureBehaviour::OnFrame(Playable&, const FrameData&) {
    if (!IsReturningToTitle()) return;
    // Each member is emptied before its routine is stopped, so later frames of the return find
    // only empty handles.
    for (RoutineHandle* routine : {&cameraCaptureCoroutine, &capturedCoroutine, &comebackPhoneMessageCoroutine})
        std::exchange(*routine, {}).Stop();
    if (cameraParameter) cameraParameter->SetEnabled(false);
}

void CameraCaptureBehaviour::OnClipStop(Playable&, const FrameData&) {
    // Reading the flag also clears it, so a repeated stop cannot start a second ending.
    if (std::exchange(isCapturing, false)) capturedCoroutine = StartRoutine(AfterCapture());
}

Routine CameraCaptureBehaviour::Capture() {
    co_await cameraParameter->CameraCaptureCoroutine(*parameter, [this] { isCaptureEnd = true; });
}

Routine CameraCaptureBehaviour::AfterCapture() {
    // The clip may stop before the photo is done. If the capture has already ended, the condition
    // holds at once.
    co_await WaitUntil([this] { return isCaptureEnd || IsAbandoned(); });
    // An unfinished capture must not flash and fade in whatever comes next.
    cameraCaptureCoroutine.Stop();
    if (!IsAbandoned() && !parameter->previewImageName.empty()) co_await ShowPreparedPicture();

    // A chat goes before `isEventMode`: with both set, the chat opens here and `AfterChat` changes
    // the field.
    if (IsAbandoned()) {
        // The preview hangs in the player's view and would outlast its field. One just asked for appears a frame later.
        co_await NextFrame();
        if (!cameraParameter) DestroyPreview();
    } else if (parameter->phoneMessageData) {
        co_await OpenChat();
    } else if (parameter->isEventMode) {
        co_await FadeOutPreview();
        // Removed only after the fade-out, so that its disappearance is hidden.
        DestroyPreview();
        co_await ChangeField();
    } else {
        co_await cameraParameter->CloseCapturePreview();
        // `OnGraphStop` sets this flag, so the player gets control back after the whole timeline
        // and not just after this clip.
        co_await WaitUntil([this] { return isTimelineEnd; });
        if (!IsAbandoned()) GiveCameraBack();
    }
}

Routine CameraCaptureBehaviour::ShowPreparedPicture() {
    const auto sprite = Common::ResourceManager::Instance()->LoadResource<Sprite>(BaseProjectDefine::PhotoImageDir +
                                                                                  parameter->previewImageName);
    // A picture that fails to load becomes a null texture, and the preview is still opened with
    // it.
    const AssetRef<Texture> picture = sprite ? sprite->GetTexture() : nullptr;
    co_await cameraParameter->OpenCapturePreview(picture, BaseProjectDefine::WhiteColor, parameter->previewFadeoutTime,
                                                 parameter->previewFadeinTime);
    // Counting down frame by frame lets an abandoned photo leave early. With 1.75 seconds and
    // frames of 0.5, `left` goes through 1.25, 0.75 and 0.25 to -0.25, which makes four frames.
    for (float left = parameter->previewTime; left > 0 && !IsAbandoned(); left -= Time::DeltaTime())
        co_await NextFrame();
}

Routine CameraCaptureBehaviour::FadeOutPreview() {
    return FadeManager::Instance()->FadeOut(parameter->afterPreviewFadeoutTime, parameter->AfterPreviewFadeoutColor(),
                                            FadeManager::Priority::Low, true);
}

Routine CameraCaptureBehaviour::OpenChat() {
    if (parameter->isFirstFadeout) co_await FadeOutPreview();
    DestroyPreview();
    // The fade takes time, and the camera is used below.
    if (IsAbandoned()) co_return;
    // The chat's callback shares ownership, so the behaviour lives for as long as the callback is
    // kept.
    const auto self = std::static_pointer_cast<CameraCaptureBehaviour>(shared_from_this());
    PhoneMessage::Create(PlayerController::Instance()->UICanvasController()->GetTransform(),
                         parameter->phoneMessageData, cameraParameter->CapturedTexture(),
                         [self] { self->comebackPhoneMessageCoroutine = StartRoutine(self->AfterChat()); });
}

Routine CameraCaptureBehaviour::AfterChat() {
    if (parameter->isEventMode) {
        co_await ChangeField();
        co_return;
    }
    if (IsAbandoned()) co_return;
    cameraParameter->SetActiveCamera(true);
    // Sticking to the view for a frame brings the phone before the player at once.
    for (const bool isStuck : {true, false}) {
        co_await cameraParameter->SetStickCamera(isStuck);
        if (IsAbandoned()) co_return;
    }
    PlayerController::Instance()->SetEnableUICamera(true);
    co_await WaitForSeconds(FadeWaitTime);
    co_await FadeManager::Instance()->FadeIn(FromMessageFadeInTime, parameter->AfterMessageFadeinColor(),
                                             FadeManager::Priority::Low, true);
    // The player stays in event mode until the fade-in has finished.
    if (!IsAbandoned()) SetPlayerState(prevState);
}

Routine CameraCaptureBehaviour::ChangeField() {
    const Ref<PlayingSceneController> scene = PlayingSceneController::Instance();
    // Only the return to the title counts here, because the change of field does not use the old
    // phone camera.
    if (!scene || IsReturningToTitle()) co_return;
    co_await scene->ChangeSceneFieldCoroutine(parameter->nextSceneNo, -1, FadeWaitTime, parameter->nextSceneFadeInTime,
                                              BaseProjectDefine::WhiteColor);
    // The scene may have been destroyed during the change, so the reference is tested again.
    if (!scene) co_return;
    const Ref<PlayerController> player = scene->GetPlayerController();
    // The state saved before the photo is not carried into the new field.
    player->ChangePlayerState(PlayerStateType::Interactive);
    // A look must not replace the sequence of the new field's first events, whose end turns gaze on again.
    const auto field = scene->GetFieldController();
    if (field && field->IsRunningEventAction()) player->SetReceiveGazeReticlePointer(false);
}

void CameraCaptureBehaviour::GiveCameraBack() {
    // `Act` also comes here when there is no camera, and the state is restored either way.
    if (cameraParameter) cameraParameter->SetActiveCamera(true);
    SetPlayerState(prevState);
}

}  // namespace Corvalen::TimelineAction
