#pragma once

#include <string>
#include <vector>

#include "game/playing/field/skybox_type.h"
#include "game/playing/player/play_area_controller.h"
#include "game/playing/player/player_model_type.h"

namespace Corvalen {
class CameraModeController;
class PlayingSceneController;
class ReticlePointer;
namespace ModelController {
class GazedAtBaseAction;
}
}  // namespace Corvalen

namespace Corvalen::Player {

class PlayerModelController;
class PlayerUICanvasController;

/// The player's rig: the head, the reticle, the body, and the two states that decide what a gaze may do.
class BasePlayerController : public PlayAreaController {
public:
    /// Whether gazes may act. `CameraModeFinish` is only ever asked for, never stored.
    enum class PlayerStateType { None = 0, EventMode = 1, Interactive = 2, CameraMode = 3, CameraModeFinish = 4 };
    /// What the gaze is doing now.
    enum class ActionStateType {
        None = 0,
        Gazed = 1,
        Decision = 2,
        CameraGazed = 3,
        CameraDecision = 4,
        Choice = 5,
        TimelinePause = 6,
    };

    /// Between these degrees of roll the phone counts as held upright.
    static constexpr float VerticalMinAngle = 60;
    static constexpr float VerticalMaxAngle = 300;

    void Describe(Engine::Fields& fields) override;

    /// The head.
    const Engine::Ref<Engine::Transform>& MainCameraRoot() const { return mainCameraRoot; }
    const Engine::Ref<ReticlePointer>& GetReticlePointer() const { return reticlePointer; }
    const Engine::Ref<PlayerUICanvasController>& UICanvasController() const { return uiCanvasController; }
    const Engine::Ref<CameraModeController>& GetCameraModeController() const { return cameraModeController; }
    const Engine::Ref<Engine::Transform>& EyeCameraTransform() const { return eyeCameraTransform; }
    const Engine::Ref<Engine::Transform>& ModelRoot() const { return modelRoot; }
    /// The body; empty in a field without one.
    const Engine::Ref<PlayerModelController>& GetPlayerModelController() const { return playerModelController; }
    void SetPlayerModelController(Engine::Ref<PlayerModelController> body) { playerModelController = std::move(body); }
    /// Where the eyes were after the last body change.
    Engine::Vector3 InitialCameraPosition() const { return initialCameraPosition; }

    PlayerStateType PlayerState() const { return playerState; }
    /// Only stores the value. The game goes through `ChangePlayerState`, which keeps the reticle in step.
    void SetPlayerState(PlayerStateType value) { playerState = value; }
    /// `EventMode` stops the reticle taking gaze and `Interactive` starts it. `CameraMode` starts it once the view has
    /// moved, in the play modes without head tracking. `CameraModeFinish` gives `Interactive` and leaves it alone.
    void ChangePlayerState(PlayerStateType stateType);
    ActionStateType ActionState() const { return actionState; }
    /// Only a forced write replaces `Choice`.
    void SetActionState(ActionStateType state, bool isForce = false);
    /// The targets whose decision routines are running. They add and remove themselves; a field change empties it.
    std::vector<Engine::Ref<ModelController::GazedAtBaseAction>>& ExecGazedActionEventList() {
        return execGazedActionEventList;
    }

    void SetActiveReticlePointer(bool enable);
    void SetReceiveGazeReticlePointer(bool enable);
    void SetSystemReceiveGazeReticlePointer(bool enable);

    /// While it is not empty, only targets with these object names take gaze. A field change empties it.
    std::vector<std::string>& ForceGazeObjectNameList() { return forceGazeObjectNameList; }
    void SetForceGaze(const std::string& objectName);
    void ResetForceGaze(const std::string& objectName);

    /// Whether the phone's frame is over the view.
    bool IsCameraMode() const;
    void SetEnableUICamera(bool enable);
    void SetEnableUICameraFocus(bool enable);

    /// In the gyroscope mode: the phone is held upright, turned that way.
    bool IsFromLeftVerticalScreen() const { return isFromLeftVerticalScreen; }
    void SetIsFromLeftVerticalScreen(bool value) { isFromLeftVerticalScreen = value; }
    bool IsFromRightVerticalScreen() const { return isFromRightVerticalScreen; }
    void SetIsFromRightVerticalScreen(bool value) { isFromRightVerticalScreen = value; }

    virtual bool CanActivePhoneModel() const = 0;
    /// Whether the body turns with the head and stays under it, instead of fading.
    virtual bool CanRotatePlayerModel() const = 0;
    virtual bool CanRotateFadePlayerModel() const = 0;
    virtual bool IsStandPlayerModel() const = 0;

    bool IsPlayerTransparent() const { return prePlayerAlpha < 1; }
    void SetCameraRootPosition(bool isStand, Engine::Vector3 cameraOffset);
    /// An empty path leaves no body. The path of the present body keeps it, and resets its pose and alpha.
    void ReplacePlayerModel(const std::string& prefabPath, PlayerModelType modelType);
    void ResetPlayerMeshState();
    void ChangeMaterialIfNeeded();
    void SetShaderColor(Field::SkyboxType skyboxType);

protected:
    bool IsCheckOutOfArea() const override;

    Engine::Vector3 initialCameraPosition{};

private:
    void Start() override;
    void LateUpdate() override;

    Engine::Routine CheckCameraMoveCoroutine();
    void UpdatePlayerModelPosition();
    void UpdatePlayerModelRotation();
    void ToPlayerFadeOut();
    void ToPlayerFadeIn();
    void ApplyPlayerAlpha();
    void CheckVerticalScreen();

    Engine::Ref<Engine::Transform> mainCameraRoot;
    Engine::Ref<ReticlePointer> reticlePointer;
    Engine::Ref<PlayerUICanvasController> uiCanvasController;
    Engine::Ref<CameraModeController> cameraModeController;
    Engine::Ref<Engine::Transform> eyeCameraTransform;
    Engine::Ref<Engine::Transform> modelRoot;
    Engine::Vector3 standCameraPosition{0, 1.5f, 0};
    Engine::Vector3 sitCameraPosition{0, 0.8f, -0.04f};
    // The body fades at these degrees of head turn, by this much alpha per unscaled second.
    float sitFadeRange = 105;
    float sitFadeSpeed = 4;  ///< Also of every fade-in.
    float standFadeRange = 95;
    float standFadeSpeed = 4.5f;
    // It also fades when the head is this far from it.
    float deviceHorizonFadeRange = 0.4f;
    float deviceUpFadeRange = 0.15f;
    float deviceDownFadeRange = 0.22f;
    float deviceFrontFadeRange = 0.4f;
    float deviceBackFadeRange = 0.05f;

    Engine::Ref<PlayerModelController> playerModelController;
    PlayerStateType playerState = PlayerStateType::None;
    ActionStateType actionState = ActionStateType::None;
    std::vector<std::string> forceGazeObjectNameList;
    bool isFromLeftVerticalScreen = false;
    bool isFromRightVerticalScreen = false;
    std::string currentModelName;
    Engine::Ref<PlayingSceneController> playingSceneController;
    float prePlayerAlpha = 1;
    bool isPlayerMaterialNeeded = false;
    float eyeCameraDistance = 0;
    bool isOverPosition = false;
    bool isOverRotation = false;
    float prevAngleZ = 0;
    std::vector<Engine::Ref<ModelController::GazedAtBaseAction>> execGazedActionEventList;
};

}  // namespace Corvalen::Player
