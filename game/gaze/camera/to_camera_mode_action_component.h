#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/assets/asset.h"
#include "engine/base/color.h"
#include "game/core/base_component.h"
#include "game/gaze/action_components.h"
#include "game/timeline/camera_capture_parameter.h"

namespace Engine {
class AudioClip;
class Camera;
class Texture;
class Texture2D;
}  // namespace Engine

namespace Corvalen {
class FollowCamera;
}

namespace Corvalen::ModelController {

class CameraCancelActionComponent;

/// The phone as a camera: its decision enters the camera mode, and timelines take their photos through it.
/// A 2D camera is a frame over the view; a 3D one is this object, floating in front of the player.
/// Every routine here gives up, without fading back in, once the game is returning to the title.
class ToCameraModeActionComponent : public Common::System::BaseComponent, public IDecisionActionComponent {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Engine::GameObject>& PhoneModel() const { return phoneModel; }
    const Engine::Ref<CameraCancelActionComponent>& CameraCancelObject() const { return cameraCancelObject; }
    bool Is2DCamera() const { return is2DCamera; }
    bool Is2dPreview() const { return is2DPreview; }
    /// The last photo.
    const Engine::AssetRef<Engine::Texture2D>& CapturedTexture() const { return capturedTexture; }

    void Initialize(Engine::Ref<Engine::GameObject> target) override;
    /// Lasts until the first camera decision, a photo or the cancel, has finished.
    Engine::Routine StartDecisionActionCoroutine() override;

    /// Flashes, takes and stores a photo, previews it and then calls `onFinished`, which may be empty.
    Engine::Routine CameraCaptureCoroutine(TimelineAction::CameraCaptureParameter parameter,
                                           std::function<void()> onFinished);
    Engine::Routine OpenCapturePreview(Engine::AssetRef<Engine::Texture> texture, Engine::Color fadeColor,
                                       float fadeoutTime, float fadeinTime);
    /// Does nothing when no preview is open.
    Engine::Routine CloseCapturePreview();
    /// Makes a 3D camera stick to the view or ease after it; takes a frame.
    Engine::Routine SetStickCamera(bool enable);
    /// Switches the focus marker, and a 3D camera's lens.
    void SetActiveCamera(bool enable);
    /// Puts a 3D camera back where it was picked up.
    void ResetCameraPosition();

    void PlayPickupVoice();
    void PlayCapturedVoice();
    void StartTutorial();
    static Engine::Routine ViewSubtitle(std::string textID, float seconds);

protected:
    void OnDestroy() override;

private:
    Engine::Routine Raise2DCamera();
    void Raise3DCamera();
    Engine::Routine Expose();
    void PlayNextVoice(const char* counterKey, std::string (*voiceName)(int), std::string (*textID)(int));
    void Say(const std::string& voiceName, const std::string& textID, bool isSubtitled);

    Engine::Ref<Engine::GameObject> phoneModel;  ///< Hidden while a 2D camera is up.
    Engine::Ref<CameraCancelActionComponent> cameraCancelObject;
    Engine::Ref<Engine::Camera> phoneCamera;  ///< A 2D camera takes the rig's.
    bool is2DCamera = true;
    float scale = 10;          ///< Of a raised 3D camera.
    bool is2DPreview = false;  ///< Show the preview panel for a 3D camera too.

    Engine::AssetRef<Engine::Texture2D> capturedTexture;
    Engine::Ref<FollowCamera> followCamera;
    Engine::Vector3 prePosition{};
    Engine::Quaternion preRotation = Engine::IdentityRotation;
    Engine::Vector3 preScale{1};
    std::set<Engine::AssetRef<Engine::AudioClip>> loadedAudioClipHashSet;
};

}  // namespace Corvalen::ModelController
