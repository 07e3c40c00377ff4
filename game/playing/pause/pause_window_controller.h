#pragma once

#include "engine/assets/template.h"

namespace Engine {
class BoxCollider;
}

namespace Corvalen {
class GenericPopUp;
class PauseMenuWindow;
}  // namespace Corvalen

namespace Common {
class UIButtonComponent;
}

namespace Corvalen::ModelController {

/// Stands a pause window in the world in front of the player, and lets gaze work its buttons. It does nothing until
/// `Setup`, which the phone edition never needs.
class PauseWindowController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void Setup(Engine::Ref<GenericPopUp> windowPopup);
    void Setup(Engine::Ref<PauseMenuWindow> menuWindow);
    void SetButtonColliderEnable(bool enable);

    /// Whether the menu keeps its distance when the head moves back from it. A pop-up stays where it was put.
    bool IsFollowZ() const { return isFollowZ; }
    void SetIsFollowZ(bool value) { isFollowZ = value; }

private:
    void Start() override;
    void Update() override;
    void Place(const Engine::Ref<Engine::Transform>& window);
    Engine::Ref<Engine::BoxCollider> CreateGazeButton(const Engine::AssetRef<Engine::Template>& source,
                                                      const Engine::Ref<Common::UIButtonComponent>& button);

    Engine::AssetRef<Engine::Template> okPrefab;
    Engine::AssetRef<Engine::Template> cancelPrefab;
    Engine::AssetRef<Engine::Template> modeChangePrefab;
    bool isPlayerFront = false;
    float zDistance = 0.8f;
    bool isFixedPosY = false;
    float offsetPosY = -0.1f;
    float followZRange = 0.04f;
    float gazedExtrudeDistance = 0.1f;

    bool isFollowZ = false;
    float defaultPosZ = 0;
    Engine::Ref<GenericPopUp> windowPopup;
    Engine::Ref<PauseMenuWindow> pauseMenuWindow;
    Engine::Ref<Engine::Transform> baseTransform;
    Engine::Vector3 defaultCameraPosition{};
    Engine::Vector3 defaultWindowPosition{};
    Engine::Vector3 windowForwardDir = Engine::ForwardAxis;
    Engine::Ref<Engine::BoxCollider> okButtonCollider;
    Engine::Ref<Engine::BoxCollider> cancelButtonCollider;
    Engine::Ref<Engine::BoxCollider> modeChangeButtonCollider;
};

}  // namespace Corvalen::ModelController
