#pragma once

#include "game/core/pause_manager.h"
#include "game/gaze/camera/to_camera_mode_action_component.h"
#include "game/playing/player/base_player_controller.h"
#include "game/timeline/camera_capture_parameter.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

/// Takes a photo with the player's phone when its clip starts. Once the clip has stopped and the photo is taken, it
/// opens a chat, changes the field or gives the camera back. A return to the title abandons it at any step.
class CameraCaptureBehaviour final : public ParameterBehaviour<CameraCaptureParameter> {
public:
    /// Seconds behind a covered screen, before a field change and before the fade-in after a chat.
    static constexpr float FadeWaitTime = 0.4f;
    static constexpr float FromMessageFadeInTime = 0.5f;

    void Initialize(std::shared_ptr<CameraCaptureParameter> record);

    void OnGraphStart(Engine::Playable&) override { isTimelineEnd = false; }
    void OnGraphStop(Engine::Playable&) override { isTimelineEnd = true; }
    void OnClipStop(Engine::Playable& playable, const Engine::FrameData& frame) override;
    void OnFrame(Engine::Playable& playable, const Engine::FrameData& frame) override;

private:
    void Act(Engine::Playable& playable) override;
    Engine::Routine Capture();
    Engine::Routine AfterCapture();
    Engine::Routine ShowPreparedPicture();
    Engine::Routine FadeOutPreview();
    Engine::Routine OpenChat();
    Engine::Routine AfterChat();
    Engine::Routine ChangeField();
    void GiveCameraBack();
    bool IsReturningToTitle() const { return pauseManager && pauseManager->IsReturnToTitle(); }
    bool IsAbandoned() const { return !cameraParameter || IsReturningToTitle(); }

    Engine::Ref<ModelController::ToCameraModeActionComponent> cameraParameter;
    Engine::Ref<EngineLibrary::PauseManager> pauseManager;
    bool isCapturing = false;  ///< This clip has started the capture and not yet its ending.
    bool isCaptureEnd = false;
    bool isTimelineEnd = false;
    Player::BasePlayerController::PlayerStateType prevState{};
    Engine::RoutineHandle cameraCaptureCoroutine;
    Engine::RoutineHandle capturedCoroutine;
    Engine::RoutineHandle comebackPhoneMessageCoroutine;
};

class CameraCaptureClip final : public ParameterClip<CameraCaptureBehaviour> {
public:
    std::optional<float> Duration() const override { return 2.5f; }
};

class CameraCaptureTrack final : public ActionTrack<CameraCaptureClip, CameraCaptureBehaviour> {};

}  // namespace Corvalen::TimelineAction
