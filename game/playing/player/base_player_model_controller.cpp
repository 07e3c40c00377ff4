/*
 * Controls how the player's own body is drawn: which meshes show, which only cast a shadow, and
 * how transparent they are. A scan of the direct children of `meshRoot` yields a list of renderers
 * and a list of the distinct materials on them, and the fade and shadow methods work on these
 * lists instead of searching again. A fade therefore has two parts: ChangeMaterials swaps the
 * material kinds and rescans, and SetModelTransparent writes the alpha. The phone is handled apart
 * from the body, through components that Start finds beside the phone camera component.
 */
#include "game/playing/player/base_player_model_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/renderer.h"
#include "game/core/project_define.h"
#include "game/gaze/camera/to_camera_mode_action_component.h"
#include "game/gaze/props/change_active_object_by_time_zone.h"
#include "game/gaze/targets/gazed_at_base_action.h"
#include "game/playing/player/player_material_changer.h"
#include "game/playing/player/player_phone_controller.h"

namespace Corvalen::Player {

using namespace Engine;

namespace {

constexpr PropertyId BaseColor = "_BaseColor";
constexpr char HasPhoneParameter[] = "HasPhone";

bool IsHead(const Renderer& renderer) {
    return renderer.GetGameObject()->Layer() == BaseProjectDefine::LayerNameDictionaly::PlayerHead;
}

void SetShadowOnly(Renderer& renderer, bool isShadowOnly) {
    renderer.SetShadowCastingMode(isShadowOnly ? ShadowCastingMode::ShadowsOnly : ShadowCastingMode::On);
}

}  // namespace

void BasePlayerModelController::Describe(Fields& fields) {
    BaseModelController::Describe(fields);
    fields("meshRoot", meshRoot);
    fields("playerHeadShadowObject", playerHeadShadowObject);
    fields("phoneCameraComponent", phoneCameraComponent);
    fields("materialChanger", materialChanger);
    fields("changeActiveObjectByTimeZone", changeActiveObjectByTimeZone);
}

void BasePlayerModelController::Start() {
    // Keeps the animator's state while its object is inactive, so a body that is hidden and shown
    // again goes on from its pose instead of the default one.
    animator->SetKeepStateOnDisable(true);
    if (phoneCameraComponent) {
        phoneGazedEvent = phoneCameraComponent->GetComponent<ModelController::GazedAtBaseAction>();
        phoneController = phoneCameraComponent->GetComponent<PlayerPhoneController>();
    }
    SetMaterialList();
}

void BasePlayerModelController::Update() {
    if (phoneCameraComponent && phoneCameraComponent->PhoneModel())
        animator->SetBool(HasPhoneParameter, phoneCameraComponent->PhoneModel()->ActiveSelf());
}

void BasePlayerModelController::SetMaterialList() {
    meshList.clear();
    materialList.clear();
    for (const auto& child : meshRoot->Children()) {
        const auto renderer = child->GetComponent<Renderer>();
        if (!renderer) continue;
        meshList.push_back(renderer);
        // Materials without a base color are left out because SetModelTransparent reads and writes
        // it on each entry. Two meshes that share one material add it once.
        for (const auto& material : renderer->Materials())
            if (material && material->HasProperty(BaseColor) && std::ranges::count(materialList, material) == 0)
                materialList.push_back(material);
    }
}

void BasePlayerModelController::ChangeMaterials(bool isChange, float alpha) {
    if (!materialChanger) return;
    for (const auto& renderer : meshList) {
        if (renderer->GetGameObject() == playerHeadShadowObject) continue;
        // Shadow casting follows the alpha, not `isChange`: 0 leaves a mesh with its shadow alone,
        // 0.3 draws it again. Head meshes keep the mode that ChangePlayerHeadShadowSettings gave
        // them.
        if (!IsHead(*renderer)) SetShadowOnly(*renderer, alpha <= 0);
        materialChanger->ChangeMaterial(renderer, isChange);
    }
    // The changer puts fresh copies on the renderers, so the old list would send
    // SetModelTransparent's alpha to materials that are no longer shown.
    SetMaterialList();
}

void BasePlayerModelController::SetModelTransparent(float alpha) {
    for (const auto& material : materialList)
        material->SetColor(BaseColor, material->GetColor(BaseColor).WithAlpha(alpha));
}

void BasePlayerModelController::SetActiveModel(bool enable) {
    meshRoot->GetGameObject()->SetActive(enable);
}

void BasePlayerModelController::SetActivePhoneModel(bool isActive) {
    if (phoneCameraComponent && phoneCameraComponent->PhoneModel())
        phoneCameraComponent->PhoneModel()->SetActive(isActive);
    if (!isActive) ResetPhoneGaze();
}

void BasePlayerModelController::SetActivePhoneMesh(bool isActive) {
    if (phoneController) phoneController->SetActivePhoneMesh(isActive);
    if (!isActive) ResetPhoneGaze();
}

void BasePlayerModelController::ResetPhoneGaze() {
    if (phoneGazedEvent) phoneGazedEvent->ResetGaze(true);
}

void BasePlayerModelController::ChangeActiveObjectByTimeZone(Field::SkyboxType skyboxType) {
    if (!changeActiveObjectByTimeZone) return;
    // Meshes that a fade has hidden would not be registered again, and the phone would never come back.
    if (phoneController) phoneController->SetActivePhoneMesh(true);
    changeActiveObjectByTimeZone->ChangeActiveObject(skyboxType);
    if (phoneController) phoneController->RegistTargetMesh();
}

void BasePlayerModelController::ChangePlayerHeadShadowSettings(bool isShadowOnly) {
    // Covers a call that comes before Start has filled the list.
    if (meshList.empty()) SetMaterialList();
    for (const auto& renderer : meshList)
        if (IsHead(*renderer)) SetShadowOnly(*renderer, isShadowOnly);
}

void BasePlayerModelController::ChangePlayerHeadShadowMesh(bool isActive) {
    if (playerHeadShadowObject) playerHeadShadowObject->SetActive(isActive);
}

}  // namespace Corvalen::Player
