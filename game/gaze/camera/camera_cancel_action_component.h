#pragma once

#include "engine/scene/component.h"
#include "game/gaze/action_components.h"
#include "game/playing/player/base_player_controller.h"

namespace Engine {
class Collider;
class Renderer;
}  // namespace Engine

namespace Corvalen::ModelController {

class ToCameraModeActionComponent;

/// The target that puts the phone away. It is there only during the camera mode.
class CameraCancelActionComponent : public Engine::Component, public IDecisionActionComponent {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows the target and hides the field's interactive-only objects, or the reverse.
    void SetEnable(bool enable);
    bool IsEnable() const { return isUpdate; }
    /// Takes the camera away at once, without changing the player's state.
    void ResetCamera();

    void Initialize(Engine::Ref<Engine::GameObject>) override {}
    Engine::Routine StartDecisionActionCoroutine() override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::Renderer> meshRenderer;
    Engine::Ref<Engine::Collider> targetCollider;
    Engine::Ref<Engine::GameObject> cancelNaviObject;  ///< The hint beside the target.
    Engine::Ref<ToCameraModeActionComponent> targetCameraObject;

    bool isUpdate = false;
    Player::BasePlayerController::ActionStateType prevState{};  ///< In the previous frame.
};

}  // namespace Corvalen::ModelController
