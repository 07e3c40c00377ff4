#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "game/gaze/characters/base_model_controller.h"
#include "game/playing/field/skybox_type.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Corvalen::ModelController {
class ChangeActiveObjectByTimeZone;
class GazedAtBaseAction;
class ToCameraModeActionComponent;
}  // namespace Corvalen::ModelController

namespace Corvalen::Player {

class PlayerMaterialChanger;
class PlayerPhoneController;

/// The body that the player sees when looking down. The rig decides when it fades.
class BasePlayerModelController : public ModelController::BaseModelController {
public:
    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Engine::Animator>& TargetAnimator() const { return animator; }
    /// Its direct children are the body's meshes.
    const Engine::Ref<Engine::Transform>& MeshRoot() const { return meshRoot; }
    const Engine::Ref<ModelController::ToCameraModeActionComponent>& PhoneCameraComponent() const {
        return phoneCameraComponent;
    }

    void SetMaterialList();
    /// Switches to the transparent materials or back. At an alpha of 0 only the body's shadow remains.
    void ChangeMaterials(bool isChange, float alpha);
    void SetModelTransparent(float alpha);
    void SetActiveModel(bool enable);

    /// Whether the pose holds the phone. Hiding it drops a gaze that rests on it.
    void SetActivePhoneModel(bool isActive);
    /// Whether the held phone can be seen and looked at. Hiding it drops a gaze that rests on it.
    void SetActivePhoneMesh(bool isActive);
    void ChangeActiveObjectByTimeZone(Field::SkyboxType skyboxType);

    /// The head is drawn only in fields where the phone's camera sees it.
    void ChangePlayerHeadShadowSettings(bool isShadowOnly);
    void ChangePlayerHeadShadowMesh(bool isActive);

private:
    void Start() override;
    /// Tells the animator whether the phone shows, so that an empty hand is not held out.
    void Update() override;
    void ResetPhoneGaze();

    Engine::Ref<Engine::Transform> meshRoot;
    Engine::Ref<Engine::GameObject> playerHeadShadowObject;
    Engine::Ref<ModelController::ToCameraModeActionComponent> phoneCameraComponent;
    Engine::Ref<PlayerMaterialChanger> materialChanger;
    Engine::Ref<ModelController::ChangeActiveObjectByTimeZone> changeActiveObjectByTimeZone;

    std::vector<Engine::Ref<Engine::Renderer>> meshList;
    std::vector<Engine::AssetRef<Engine::Material>> materialList;
    Engine::Ref<ModelController::GazedAtBaseAction> phoneGazedEvent;
    Engine::Ref<PlayerPhoneController> phoneController;
};

}  // namespace Corvalen::Player
