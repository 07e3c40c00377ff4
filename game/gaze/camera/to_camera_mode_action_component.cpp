/*
 * Runs the phone camera from pickup to preview. The decision routine stores the phone's pose,
 * raises either the 2D camera on the player or the 3D phone itself, and then waits until a
 * decision has passed or the cancel target is switched off. A separate routine takes the picture
 * behind a white flash, and a preview may follow, to be closed by its own call. Many steps wait,
 * so the code asks again after waits whether the game is returning to the title or an object is
 * gone.
 */
#include "game/gaze/camera/to_camera_mode_action_component.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/capture_texture_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/game_define.h"
#include "game/core/project_define.h"
#include "game/core/resource_manager.h"
#include "game/devices/xr/xr_screenshot.h"
#include "game/gaze/camera/camera_cancel_action_component.h"
#include "game/gaze/camera/camera_mode_controller.h"
#include "game/gaze/camera/ui_camera_capture.h"
#include "game/gaze/follow_camera.h"
#include "game/gaze/reticle_pointer.h"
#include "game/gaze/visit.h"
#include "game/playing/player/player_model_controller.h"
#include "game/playing/player/player_ui_canvas_controller.h"

namespace Corvalen::ModelController {

using namespace Engine;

using Common::FadeManager;
using EngineLibrary::XR::XRScreenshot;
using Visit::IsReturningToTitle;
using Visit::ThePlayer;

namespace {

constexpr int VoiceCount = 3;
constexpr float SubtitleTime = 1.5f;

Routine FadeOut(float seconds, Color color) {
    return FadeManager::Instance()->FadeOut(seconds, color, FadeManager::Priority::Low, true);
}

Routine FadeIn(float seconds, Color color) {
    return FadeManager::Instance()->FadeIn(seconds, color, FadeManager::Priority::Low, true);
}

// Does nothing without a field or when the player has post-processing turned off, so the preview
// cannot switch it on against that option.
void SetPostProcessWeight(float weight) {
    const auto field = Visit::TheField();
    if (field && ParameterManager::Instance().OptionParamter().UsePostprocess()) field->SetPostProcessWeight(weight);
}

}  // namespace

void ToCameraModeActionComponent::Describe(Fields& fields) {
    fields("phoneModel", phoneModel);
    fields("cameraCancelObject", cameraCancelObject);
    fields("phoneCamera", phoneCamera);
    fields("is2DCamera", is2DCamera);
    fields("scale", scale);
    fields("is2DPreview", is2DPreview);
}

void ToCameraModeActionComponent::OnDestroy() {
    if (loadedAudioClipHashSet.empty()) return;
    // The resource manager may already be gone at shutdown; the list is then just cleared.
    if (const auto resources = Common::ResourceManager::Instance())
        for (const AssetRef<AudioClip>& clip : loadedAudioClipHashSet) resources->ReleaseResource(clip);
    loadedAudioClipHashSet.clear();
}

void ToCameraModeActionComponent::Initialize(Ref<GameObject> target) {
    // May be null; the uses of it check for that.
    followCamera = target->GetComponent<FollowCamera>();
}

Routine ToCameraModeActionComponent::StartDecisionActionCoroutine() {
    const auto player = ThePlayer();
    // Stored before the phone is scaled or starts to follow, so that `ResetCameraPosition` can put
    // it back where it lay.
    prePosition = GetTransform()->Position();
    preRotation = GetTransform()->Rotation();
    preScale = GetTransform()->LocalScale();
    PlayPickupVoice();
    if (const auto& body = player->GetPlayerModelController())
        body->SetPhonePickupAnimation(player->CurrentPlayerModelType());
    co_await WaitForSeconds(1);
    if (IsReturningToTitle()) co_return;

    if (is2DCamera) {
        co_await FadeOut(1, Color::Black);
        if (IsReturningToTitle()) co_return;
        co_await Raise2DCamera();
    } else {
        Raise3DCamera();
    }
    StartTutorial();

    const auto isDeciding = [&] { return player->ActionState() == Visit::ActionState::CameraDecision; };
    // A field change puts the phone away without a decision, and the one in the player's hand outlives the field.
    co_await WaitUntil([&] { return isDeciding() || !cameraCancelObject->IsEnable(); });
    co_await WaitWhile(isDeciding);
}

Routine ToCameraModeActionComponent::Raise2DCamera() {
    const auto player = ThePlayer();
    if (const auto& body = player->GetPlayerModelController())
        body->SetHoldPhoneAnimation(player->CurrentPlayerModelType(), true);
    player->SetEnableUICamera(true);
    if (phoneModel) phoneModel->SetActive(false);
    // From here on the picture is taken with the player's capture camera, so
    // `CameraCaptureCoroutine` can treat both kinds of phone alike.
    phoneCamera = player->GetCameraModeController()->CaptureCamera();
    co_await WaitForSeconds(0.5f);

    cameraCancelObject->SetEnable(true);
    // The cancel target and the state are ready before the picture fades in, so the mode is usable
    // once it is seen.
    player->ChangePlayerState(Visit::PlayerState::CameraMode);
    co_await FadeIn(0.5f, Color::Black);
}

void ToCameraModeActionComponent::Raise3DCamera() {
    GetTransform()->SetLocalScale(Vector3(scale));
    if (followCamera) followCamera->SetEnableFollow(true);
    cameraCancelObject->SetEnable(true);
    SetActiveCamera(true);
    ThePlayer()->ChangePlayerState(Visit::PlayerState::CameraMode);
}

void ToCameraModeActionComponent::SetActiveCamera(bool enable) {
    // The 2D capture camera is left out, as `Capture` enables it only for the picture. The
    // reticle's focus is switched for both kinds.
    if (!is2DCamera && phoneCamera) phoneCamera->GetGameObject()->SetActive(enable);
    ThePlayer()->GetReticlePointer()->SetCameraFocusActive(enable);
}

void ToCameraModeActionComponent::ResetCameraPosition() {
    // The 2D way never moves or scales this object.
    if (is2DCamera) return;
    if (followCamera) followCamera->SetEnableFollow(false);
    GetTransform()->SetPosition(prePosition);
    GetTransform()->SetRotation(preRotation);
    GetTransform()->SetLocalScale(preScale);
}

Routine ToCameraModeActionComponent::SetStickCamera(bool enable) {
    if (followCamera) followCamera->SetIsStick(enable);
    co_await NextFrame();
}

Routine ToCameraModeActionComponent::CameraCaptureCoroutine(TimelineAction::CameraCaptureParameter parameter,
                                                            std::function<void()> onFinished) {
    // Without a camera the whole picture is left out and the caller is told at once that it is
    // finished. A return to the title ends the routine early without that call.
    if (phoneCamera) {
        if (const auto screenshot = phoneCamera->GetComponent<XRScreenshot>())
            screenshot->SetIsGammaCorrection(parameter.isGammaCorrection);
        // Hides the focus marker before the picture is taken.
        ThePlayer()->GetReticlePointer()->SetCameraFocusActive(false);
        if (IsReturningToTitle()) co_return;
        co_await FadeOut(0.1f, BaseProjectDefine::FlashWhiteColor);

        // Kept so the zoom lasts for this picture alone. A field of view of 60 with a zoom rate of
        // 2 becomes 30, and 60 is set again afterwards.
        const float fieldOfView = phoneCamera->FieldOfView();
        if (parameter.zoomRate != 1) {
            phoneCamera->SetFieldOfView(fieldOfView / parameter.zoomRate);
            co_await NextFrame();
        }
        // Room is made before the new picture exists, and the picture is handed over once it is
        // complete.
        EngineLibrary::CaptureTextureManager::Instance()->MakeRoom();
        co_await Expose();
        EngineLibrary::CaptureTextureManager::Instance()->PushTexture(capturedTexture);
        SetActiveCamera(false);
        phoneCamera->SetFieldOfView(fieldOfView);

        if (IsReturningToTitle()) co_return;
        co_await FadeIn(0.4f, BaseProjectDefine::FlashWhiteColor);
        // A 3D phone skips the preview unless `is2DPreview` asks for it.
        if (is2DCamera || is2DPreview) {
            co_await OpenCapturePreview(capturedTexture, Color::Black, parameter.previewFadeoutTime,
                                        parameter.previewFadeinTime);
        }
        if (parameter.isPlayCaptureVoice) PlayCapturedVoice();
        co_await WaitForSeconds(parameter.previewTime);
    }
    if (onFinished) onFinished();
}

Routine ToCameraModeActionComponent::Expose() {
    const auto screenshot = phoneCamera->GetComponent<XRScreenshot>();
    screenshot->ResizeRenderTextureIfNeed();
    // Lets go of the previous picture before a new one is made.
    capturedTexture = nullptr;
    if (is2DCamera) {
        const auto cameraMode = ThePlayer()->GetCameraModeController();
        co_await cameraMode->Capture();
        capturedTexture = cameraMode->CapturedTexture();
    } else {
        // The 3D phone's camera normally draws into this texture. It is lent the screenshot's
        // texture for a frame so that a full image lands there, and then gets its own back, or the
        // phone would stop updating.
        const AssetRef<RenderTexture> viewfinder = phoneCamera->TargetTexture();
        phoneCamera->SetTargetTexture(screenshot->GetRenderTexture());
        co_await NextFrame();
        co_await screenshot->Capture(screenshot->GetRenderTexture());
        phoneCamera->SetTargetTexture(viewfinder);
        capturedTexture = screenshot->TempCapturedTexture();
    }
}

Routine ToCameraModeActionComponent::OpenCapturePreview(AssetRef<Texture> texture, Color fadeColor, float fadeoutTime,
                                                        float fadeinTime) {
    co_await WaitForSeconds(0.75f);
    if (IsReturningToTitle()) co_return;
    co_await FadeOut(fadeoutTime, fadeColor);

    // The field can vanish during the fade, and there is then nothing to lay the preview over.
    if (!Visit::TheField()) co_return;
    SetPostProcessWeight(0);
    ThePlayer()->SetEnableUICamera(false);
    UICameraCapture::Create(ThePlayer()->UICanvasController()->GetTransform(), texture);
    // Also ends when the player is gone, since the panel might then never appear and the wait
    // would not end.
    co_await WaitUntil([] { return UICameraCapture::Instance() || !ThePlayer(); });

    co_await WaitForSeconds(0.2f);
    if (IsReturningToTitle()) co_return;
    co_await FadeIn(fadeinTime, fadeColor);

    // Fetched after the waits, because the panel may have been removed while the screen faded in.
    const auto panel = UICameraCapture::Instance();
    if (!panel) co_return;
    panel->OpenCaptureImage();
    co_await WaitForSeconds(1);
}

Routine ToCameraModeActionComponent::CloseCapturePreview() {
    const auto panel = UICameraCapture::Instance();
    if (!panel) co_return;
    // Undoes what `OpenCapturePreview` switched off: the 2D camera's view and the post-processing.
    if (is2DCamera) ThePlayer()->SetEnableUICamera(true);
    SetPostProcessWeight(1);
    co_await panel->CloseCaptureImage();
    // Checked again, as the panel can disappear while its closing plays.
    if (panel) panel->Destroy();
}

void ToCameraModeActionComponent::PlayPickupVoice() {
    PlayNextVoice(Visit::Keys::CameraStartVoice, GameDefine::GetPickUpVoiceName, GameDefine::GetPickupVoiceTextID);
}

void ToCameraModeActionComponent::PlayCapturedVoice() {
    PlayNextVoice(Visit::Keys::CameraTakeVoice, GameDefine::GetCapturedVoiceName, GameDefine::GetCapturedVoiceTextID);
}

// Picks the voice by a stored counter, so the lines take turns across calls. With three voices the
// counter runs 0, 1, 2 and then back to 0, because 2 + 1 is not below `VoiceCount`. Pickup and
// capture have separate counters and do not disturb each other.
void ToCameraModeActionComponent::PlayNextVoice(const char* counterKey, std::string (*voiceName)(int),
                                                std::string (*textID)(int)) {
    const int number = Visit::Value(counterKey);
    // These lines get a subtitle only with the barrier-free option, while the tutorial line
    // follows the ordinary subtitle setting.
    Say(voiceName(number), textID(number), ParameterManager::Instance().OptionParamter().IsBarrierFreeSubtitlesON());
    Visit::SetValue(counterKey, number + 1 < VoiceCount ? number + 1 : 0);
}

void ToCameraModeActionComponent::StartTutorial() {
    // Speaks only while the tutorial is being played and has not been heard; the value set at the
    // end keeps it to one time.
    if (Visit::Value(Visit::Keys::IsPlayTutorial) != 1 || Visit::Value(Visit::Keys::IsFinishedCameraTutorial) != 0)
        return;
    Say(GameDefine::GetCameraTutorialVoiceName(0), GameDefine::GetCameraTutorialVoiceTextID(0),
        ParameterManager::Instance().GetSubtitles() == ParameterManager::SubtitlesType::ON);
    Visit::SetValue(Visit::Keys::IsFinishedCameraTutorial, 1);
}

void ToCameraModeActionComponent::Say(const std::string& voiceName, const std::string& textID, bool isSubtitled) {
    // An empty name drops the subtitle as well as the voice.
    if (voiceName.empty()) return;
    // The callback may arrive after this component is destroyed, so it holds a checked reference
    // instead of a bare `this`. The clips it collects are released in `OnDestroy`.
    const auto remember = [self = Ref<ToCameraModeActionComponent>(this)](Ref<AudioSource> source) {
        if (self && source && source->Clip()) self->loadedAudioClipHashSet.insert(source->Clip());
    };
    EngineLibrary::AudioManager::Instance()->PlayPlayerVoice(voiceName, remember, 1, 1);
    // Runs on the player, so the subtitle does not depend on this object staying in the scene.
    if (isSubtitled) ThePlayer()->StartCoroutine(ViewSubtitle(textID, SubtitleTime));
}

Routine ToCameraModeActionComponent::ViewSubtitle(std::string textID, float seconds) {
    return Visit::ViewSubtitle(std::move(textID), seconds);
}

}  // namespace Corvalen::ModelController
