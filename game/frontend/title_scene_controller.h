#pragma once

#include <functional>

#include "engine/assets/template.h"
#include "game/core/parameters/game_scene_parameter.h"
#include "game/core/title_window_type.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Corvalen {

class EnvironmentLightSettings;
class GenericCursor;
class TitleFieldController;
class TitleVRGuidance;
class TitleWindow;
class UIGameModeInformation;
namespace Player {
class PlayerUICanvasController;
}
namespace EngineLibrary::XR {
class XRCameraController;
}

/// Builds the title, flat or in 3D, and opens the window that the run's values name. The windows take over from there.
class TitleSceneController : public Engine::Component {
public:
    enum class CameraMode { None = 0, Screen = 1, World = 2 };
    /// Told whether a build succeeded.
    using CheckAction = std::function<void(bool)>;

    static constexpr char FieldPrefabPath[] = "TitleSceneField";
    static constexpr char OPChatPrefabPath[] = "Prefabs/PhoneMessage/TitlePhoneMessage";

    void Describe(Engine::Fields& fields) override;

    void Initialize();
    Engine::Routine InitializeCoroutine();
    /// `Screen` on the Cardboard device; elsewhere `None`, for which no title is built.
    static CameraMode CameraModeSelect();
    Engine::Routine Create2DTitle(CheckAction checkAction);
    Engine::Routine Create3DTitle(CheckAction checkAction);

    /// Replaces the flat title by the 3D one or the other way round, behind a fade, and reopens the current window.
    /// The last report is the result. The old windows are destroyed, so none of them may host this.
    Engine::Routine ChangeCamera(CheckAction checkAction);
    /// Only stores the mode.
    void ChangeCamera(CameraMode value) { mode = value; }
    bool CanChangeCameraMode() const;
    void SetEnvironmentLight();

    /// Starts the opening chat over the title, which leads into play.
    void StartOPPhoneMessage();

    /// Raises the windows' alpha to 1, as after a return button.
    Engine::Routine RaiseCanvasAlpha();

    CameraMode Mode() const { return mode; }
    bool IsInitialized() const { return isInitialized; }
    /// The window that opened last.
    TitleWindowType CurrentWindowType() const { return currentWindowType; }
    void SetCurrentWindowType(TitleWindowType value) { currentWindowType = value; }
    /// Holds all windows; they drive its alpha.
    const Engine::Ref<Engine::CanvasGroup>& TitleCanvasGroup() const { return titleCanvasGroup; }
    float FromReturnButtonFadeTime() const { return fromReturnFadeTime; }
    /// Empty on the Cardboard device.
    const Engine::Ref<GenericCursor>& Cursor() const { return cursor; }
    const Engine::Ref<EngineLibrary::XR::XRCameraController>& CameraController() const { return cameraController; }
    const Engine::Ref<Player::PlayerUICanvasController>& UICanvasController() const { return uiCanvasController; }
    const Engine::Ref<Engine::Transform>& PlayerRoot() const { return playerRoot; }
    const Engine::Ref<Engine::Transform>& UIRoot() const { return uiRoot; }
    const Engine::Ref<Engine::Canvas>& UIFrontCanvas() const { return uiFrontCanvas; }

private:
    void Awake() override;

    void BeginBuild(CameraMode buildMode);
    Engine::Routine LoadField();
    /// Wires a new title instance and leaves only its start window open. False when it is no title.
    bool SetUpWindows(const Engine::Ref<Engine::GameObject>& instance);
    void ShowVRGuidance();
    void RemoveGameModeBanner();
    void AnnounceGameMode();

    CameraMode mode = CameraMode::Screen;
    Engine::Ref<Engine::Camera> titleVRCamera;
    Engine::Ref<Engine::GameObject> worldCameraObj;  ///< Has no effect.
    Engine::Ref<EngineLibrary::XR::XRCameraController> cameraController;
    Engine::Ref<Player::PlayerUICanvasController> uiCanvasController;
    Engine::Ref<Engine::Transform> playerRoot;
    Engine::Ref<Engine::Transform> uiRoot;
    Engine::Ref<Engine::Canvas> uiFrontCanvas;
    Engine::AssetRef<Engine::Template> titleWindow;
    Engine::Ref<Engine::GameObject> titleWindowObj;
    Engine::AssetRef<Engine::Template> title3DWindow;
    Engine::Ref<Engine::GameObject> title3DWindowObj;
    Engine::Ref<Engine::Transform> fieldTransform;
    Engine::Vector3 uiWindowPos{};  ///< Of the 3D title, under `uiRoot`.
    Engine::Ref<EnvironmentLightSettings> environmentLightSettings;
    Engine::Ref<Engine::CanvasGroup> titleCanvasGroup;
    bool isInitialized = false;
    bool isPushed = false;  ///< A camera change runs.
    float fromReturnFadeTime = 0.1f;
    Engine::Ref<TitleVRGuidance> titleVRGuidance;
    Engine::Ref<GenericCursor> cursor;
    TitleWindowType currentWindowType = TitleWindowType::None;
    Engine::Ref<TitleFieldController> fieldController;
    Engine::AssetRef<Engine::Template> uiGameModeInformaitonPrefab;
    Engine::Ref<UIGameModeInformation> uiGameModeInformaiton;
    Parameter::GameSceneParameter::GameMode prevGameMode = Parameter::GameSceneParameter::GameMode::Normal;
};

}  // namespace Corvalen
