/*
 * Sets up a field around the player and runs the field's own events. Initialize is the main path:
 * it takes over the camera offsets, hangs the player under the field's root, requests the body,
 * waits a frame, and then applies light, camera and head settings and, if asked, music. The
 * remaining methods mostly work through lists of objects, models, targets and callbacks, to switch
 * them, restart them or find out whether an event is running. UnloadAssets gives back what
 * loadedAssetList has gathered.
 */
#include "game/playing/field/field_controller.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/xr/viewer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_define.h"
#include "game/core/parameters/parameter_manager.h"
#include "game/core/project_define.h"
#include "game/core/resource_manager.h"
#include "game/devices/xr/cardboard_camera_settings.h"
#include "game/devices/xr/xr_camera_controller.h"
#include "game/gaze/camera/to_camera_mode_action_component.h"
#include "game/gaze/characters/model_animation_controller.h"
#include "game/gaze/targets/gazed_at_object_action.h"
#include "game/playing/field/device_scalers.h"
#include "game/playing/player/player_controller.h"
#include "game/playing/player/player_model_controller.h"
#include "game/playing/playing_scene_controller.h"
#include "game/timeline/timeline_controller.h"

namespace Corvalen::Field {

using namespace Engine;
using Player::PlayerController;

namespace {

// Empty slots in the list are skipped.
void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

/// The cooking table is framed for the usual field of view; everywhere else a tall screen gets the wider one.
void FitFieldOfView(const ViewerMainCamera& cameras) {
    const auto settings = cameras.GetComponent<EngineLibrary::Platform::CardboardCameraSettings>();
    // Without the settings component, or on anything that does not report itself as a tablet, the
    // field of view stays as it is.
    if (!settings || !settings->IsTablet()) return;
    const int sceneNo = ParameterManager::Instance().GetGameSceneParameter().CurrentSceneNo();
    if (sceneNo == GameDefine::GetSceneNo(GameDefine::SceneType::Cooking))
        settings->SetDefaultFoV();
    else
        settings->SetNewFoV();
}

void SetHeadLayerSeen(Camera& camera, bool isSeen) {
    constexpr int Head = BaseProjectDefine::LayerNameDictionaly::PlayerHead;
    // Changes the head's layer alone, so whatever else the camera draws or leaves out is kept.
    camera.SetCullingMask(isSeen ? camera.CullingMask().With(Head) : camera.CullingMask().Without(Head));
}

}  // namespace

const std::map<SkyboxType, std::string>& FieldController::SkyboxMaterialPathDictionary() {
    // Built on the first call and shared from then on, so the returned reference stays valid.
    static const std::map<SkyboxType, std::string> paths{
        {SkyboxType::Default, "Skybox_Default"}, {SkyboxType::Black, "Skybox_Black"},
        {SkyboxType::White, "Skybox_White"},     {SkyboxType::Noon, "Skybox_Noon"},
        {SkyboxType::Evening, "Skybox_Evening"}, {SkyboxType::Night, "Skybox_Night"},
        {SkyboxType::Morning, "Skybox_Morning"}, {SkyboxType::MorningSunrise, "Skybox_Morning_Sunrise"},
    };
    return paths;
}

// Default, Black and White have a sky material but no entry here, so a lookup must allow for a
// missing key.
const std::map<SkyboxType, std::string>& FieldController::LightmapPathDictionary() {
    static const std::map<SkyboxType, std::string> names{
        {SkyboxType::Noon, "Noon"},
        {SkyboxType::Evening, "Evening"},
        {SkyboxType::Night, "Night"},
        {SkyboxType::Morning, "Morning"},
        {SkyboxType::MorningSunrise, "MorningSunrise"},
    };
    return names;
}

void FieldController::Describe(Fields& fields) {
    fields("playerRootTransform", playerRootTransform);
    fields("playerModelType", playerModelType);
    fields("skyboxType", skyboxType);
    fields("phoneCameraComponent", phoneCameraComponent);
    fields("isPlayerInPhoneCamera", isPlayerInPhoneCamera);
    fields("isOutOfAreaField", isOutOfAreaField);
    fields("isNotPlayerTransparent", isNotPlayerTransparent);
    fields("isChangeBGM", isChangeBGM);
    fields("bgmKey", bgmKey);
    fields("bgmFadeTime", bgmFadeTime);
    fields("postProcessWeight", postProcessWeight);
    fields("firstEventAction", firstEventAction);
    fields("onlyInteractiveObject", onlyInteractiveObject);
    fields("restartAnimationList", restartAnimationList);
    fields("withTransparentObject", withTransparentObject);
    fields("activeOnTransparentObject", activeOnTransparentObject);
}

void FieldController::Start() {
    // Added in code, so it cannot be counted on before Start has run.
    GetGameObject()->AddComponent<TimelineAction::TimelineController>();
}

Ref<ModelController::ToCameraModeActionComponent> FieldController::PhoneCameraComponent() const {
    // An authored phone camera takes precedence over the one on the player's current model. The
    // result is empty while there is no player or no model.
    if (phoneCameraComponent) return phoneCameraComponent;
    const auto player = PlayerController::Instance();
    if (!player || !player->GetPlayerModelController()) return {};
    return player->GetPlayerModelController()->PhoneCameraComponent();
}

Routine FieldController::Initialize(Ref<GameObject> playerObject) {
    // Without this component the two offsets keep the values they already had.
    if (const auto offset = GetComponent<VRPlayerCameraOffset>()) {
        fieldVRCameraOffset = offset->GetCameraOffset();
        fieldVRCameraAngleOffset = offset->RotationAngles();
    }
    MovePlayerObject(playerObject);
    SetPlayerModel();
    // The new body has to start before its head and phone can be set.
    co_await NextFrame();
    PlayingSceneController::Instance()->SetEnvironmentLight(skyboxType);
    SetPlayerCameraSettings();
    // A field that does not ask for a change lets the current music play on.
    if (isChangeBGM) ChangeBGM();
}

void FieldController::MovePlayerObject(const Ref<GameObject>& playerObject) {
    Transform& player = *playerObject->GetTransform();
    player.SetParent(playerRootTransform, false);
    // Position, rotation and scale are all reset under the new parent, so nothing is carried over
    // from the previous field. A root at (2, 0, 5) puts the player at exactly that point, turned
    // the way the root is turned.
    player.SetLocalPosition({});
    player.SetLocalRotation(IdentityRotation);
    player.SetLocalScale(Vector3(1));
}

void FieldController::SetPlayerModel() {
    PlayerController::Instance()->SetPlayerModel(playerModelType);
}

// Applies everything that hangs on isPlayerInPhoneCamera and the sky. The head layer is hidden
// from the player's own cameras when the flag is set and shown when it is not. It reads the
// current body, so it has to come after SetPlayerModel and the frame's wait in Initialize.
void FieldController::SetPlayerCameraSettings() {
    const auto player = PlayerController::Instance();
    const auto rig = player->MainCameraRoot()->GetComponent<EngineLibrary::XR::XRCameraController>();
    // These cameras are optional; the rig's XR main camera further down gets the same head setting
    // either way.
    if (const auto cameras = rig->CardboadMainCamera()) {
        FitFieldOfView(*cameras);
        for (const Ref<Camera>& eye : {cameras->LeftCamera(), cameras->RightCamera(), cameras->NoVRCamera()})
            SetHeadLayerSeen(*eye, !isPlayerInPhoneCamera);
    }
    SetHeadLayerSeen(*rig->GetXRMainCamera(), !isPlayerInPhoneCamera);

    player->SetShaderColor(skyboxType);
    // Without a body just the head shadow and time zone changes are skipped; the cameras and the
    // shader colour are already set.
    if (const auto body = player->GetPlayerModelController()) {
        // The two head calls take opposite values: with isPlayerInPhoneCamera true, the shadow
        // settings get false and the shadow mesh gets true.
        body->ChangePlayerHeadShadowSettings(!isPlayerInPhoneCamera);
        body->ChangePlayerHeadShadowMesh(isPlayerInPhoneCamera);
        body->ChangeActiveObjectByTimeZone(skyboxType);
    }
}

void FieldController::ChangeBGM() {
    const auto audio = EngineLibrary::AudioManager::Instance();
    // An empty key asks for silence, so the running music is stopped over the same fade time that
    // a new piece would get.
    if (bgmKey.empty())
        audio->StopBGM(bgmFadeTime);
    else
        audio->PlayBGM(bgmKey, bgmFadeTime, 1, 1, true, 0);
}

void FieldController::RestartAnimation() {
    for (const auto& model : restartAnimationList) model->RestartAnimation();
}

void FieldController::DisableEventFlagAnimation() {
    for (const auto& model : restartAnimationList) model->DisableEventFlag();
}

Routine FieldController::WaitDefaultAnimation() {
    // The waits run one after another in list order, so the routine ends after the last model's
    // wait. Empty slots are passed over.
    for (const auto& model : restartAnimationList)
        if (model) co_await model->ActionWaitCoroutine();
}

// The two lists work as opposites: true shows the first and hides the second, and false swaps
// them. An object in both ends up with the second list's state, because that one is set last.
void FieldController::SetActiveTransparentObject(bool enable) {
    SetAllActive(withTransparentObject, enable);
    SetAllActive(activeOnTransparentObject, !enable);
}

void FieldController::SetActiveInteractiveObject(bool enable) {
    SetAllActive(onlyInteractiveObject, enable);
}

Routine FieldController::PlayEventCoroutine() {
    // Each event runs to its end before the next one starts, and the player becomes interactive
    // after the last. With an empty list that happens at once.
    for (const auto& target : firstEventAction) co_await target->ForceStartDecisionActionCoroutine();
    PlayerController::Instance()->ChangePlayerState(PlayerController::PlayerStateType::Interactive);
}

// These two go by index, because what they call can switch on objects that add to the lists.

void FieldController::PlayConditionActionAll() {
    // The size is read again in each round, so a callback added during the pass still runs in it.
    // The callback is copied out before the call, so it stays intact if the list grows and moves
    // its elements meanwhile.
    for (std::size_t i = 0; i < conditionActionList.size(); ++i)
        if (const auto check = conditionActionList[i]) check();
}

void FieldController::SetEventActionAll() {
    // Targets that join during the pass are reached too, for the same reason as above.
    for (std::size_t i = 0; i < gazedEventList.size(); ++i)
        if (const auto target = gazedEventList[i]) target->SetActionAll();
}

bool FieldController::IsRunningEventAction() const {
    // Covers the registered targets as well as the opening events, so one target of either list in
    // its Action state is enough. Empty slots and empty lists count as not running.
    return IsRunningEventAction(gazedEventList) || IsRunningEventAction(firstEventAction);
}

bool FieldController::IsRunningEventAction(const TargetList& list) {
    return std::ranges::any_of(list, [](const auto& target) {
        return target && target->NowState() == ModelController::GazedAtBaseAction::State::Action;
    });
}

void FieldController::UnloadAssets() {
    // The resource manager can be absent, in which case nothing is unloaded.
    if (const auto resources = Common::ResourceManager::Instance())
        for (const auto& asset : loadedAssetList) resources->UnloadAsset(asset);
    // Cleared in either case, so a second call does not unload the same assets again.
    loadedAssetList.clear();
}

}  // namespace Corvalen::Field
