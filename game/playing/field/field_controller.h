#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/playing/field/skybox_type.h"
#include "game/playing/player/player_model_type.h"

namespace Corvalen::ModelController {
class GazedAtObjectAction;
class ModelAnimationController;
class ToCameraModeActionComponent;
}  // namespace Corvalen::ModelController

namespace Corvalen::Field {

/// The root of a field: says how it is lit and where the player stands, and keeps its gaze targets and characters.
class FieldController : public Engine::Component {
public:
    using SkyboxType = Field::SkyboxType;
    using TargetList = std::vector<Engine::Ref<ModelController::GazedAtObjectAction>>;

    /// The address of each sky's material.
    static const std::map<SkyboxType, std::string>& SkyboxMaterialPathDictionary();
    /// What follows "LightMap_" in the label of each time of day's lightmaps.
    static const std::map<SkyboxType, std::string>& LightmapPathDictionary();

    void Describe(Engine::Fields& fields) override;

    const Engine::Ref<Engine::Transform>& PlayerRootTransform() const { return playerRootTransform; }
    SkyboxType CurrentSkyboxType() const { return skyboxType; }
    bool IsPlayerInPhoneCamera() const { return isPlayerInPhoneCamera; }
    bool IsOutOfAreaField() const { return isOutOfAreaField; }
    bool IsNotPlayerTransparent() const { return isNotPlayerTransparent; }
    /// The field's own phone, or else the one in the player's hand; empty when there is neither.
    Engine::Ref<ModelController::ToCameraModeActionComponent> PhoneCameraComponent() const;

    /// What `PlayConditionActionAll` runs. Nothing is ever removed, so a callback must check that its owner lives.
    std::vector<std::function<void()>>& ConditionActionList() { return conditionActionList; }
    /// The ordinary gaze targets, which add themselves when they start. Destroyed ones are passed over.
    TargetList& GazedEventList() { return gazedEventList; }
    Engine::Vector3 FieldVRCameraOffset() const { return fieldVRCameraOffset; }
    void SetFieldVRCameraOffset(Engine::Vector3 value) { fieldVRCameraOffset = value; }
    Engine::Vector3 FieldVRCameraAngleOffset() const { return fieldVRCameraAngleOffset; }
    void SetFieldVRCameraAngleOffset(Engine::Vector3 value) { fieldVRCameraAngleOffset = value; }

    /// Places the player, builds the body, and sets light, camera and music.
    Engine::Routine Initialize(Engine::Ref<Engine::GameObject> playerObject);
    void MovePlayerObject(const Engine::Ref<Engine::GameObject>& playerObject);
    void SetPlayerModel();
    void SetPlayerCameraSettings();
    /// An empty `bgmKey` stops the music.
    void ChangeBGM();

    void RestartAnimation();
    void DisableEventFlagAnimation();
    /// Until every listed character is back in its idle pose.
    Engine::Routine WaitDefaultAnimation();

    /// Tells the field whether the player's body shows.
    void SetActiveTransparentObject(bool enable);
    /// Switches the objects that the camera mode hides.
    void SetActiveInteractiveObject(bool enable);

    bool IsRegistFirstEvent() const { return !firstEventAction.empty(); }
    /// Decides the first events one after another, then makes the player interactive.
    Engine::Routine PlayEventCoroutine();
    void PlayConditionActionAll();
    /// Makes every target choose its actions again.
    void SetEventActionAll();
    bool IsRunningEventAction() const;
    static bool IsRunningEventAction(const TargetList& list);

    void UnloadAssets();
    // Fields have no post-processing of their own.
    void SetEnablePostprocess(bool /*isEnable*/) {}
    void SetPostProcessWeight(float /*weight*/) {}

private:
    using ObjectList = std::vector<Engine::Ref<Engine::GameObject>>;

    void Start() override;

    Engine::Ref<Engine::Transform> playerRootTransform;
    Player::PlayerModelType playerModelType = Player::PlayerModelType::Stand;
    SkyboxType skyboxType = SkyboxType::Default;
    Engine::Ref<ModelController::ToCameraModeActionComponent> phoneCameraComponent;
    bool isPlayerInPhoneCamera = false;
    bool isOutOfAreaField = true;
    bool isNotPlayerTransparent = false;
    bool isChangeBGM = false;
    std::string bgmKey;
    float bgmFadeTime = 1;
    float postProcessWeight = 1;
    TargetList firstEventAction;
    ObjectList onlyInteractiveObject;
    std::vector<Engine::Ref<ModelController::ModelAnimationController>> restartAnimationList;
    ObjectList withTransparentObject;
    ObjectList activeOnTransparentObject;

    std::vector<std::function<void()>> conditionActionList;
    Engine::Vector3 fieldVRCameraOffset{};
    Engine::Vector3 fieldVRCameraAngleOffset{};
    std::vector<Engine::AssetRef<Engine::Asset>> loadedAssetList;
    TargetList gazedEventList;
};

}  // namespace Corvalen::Field
