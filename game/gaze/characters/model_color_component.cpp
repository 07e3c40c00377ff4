/*
 * Tints a character's materials to suit the sky of the field. The entry for a skybox type lists
 * meshes, material indices and two colours, and `SetModelColor` writes those colours to the
 * materials. `Start` does this once for the sky at that moment, so a later change of sky needs
 * another call.
 */
#include "game/gaze/characters/model_color_component.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void ModelColorComponent::ModelColorValue::Describe(Fields& fields) {
    fields("shadeColor", shadeColor);
    fields("baseColor", baseColor);
    fields("applyToMesh", applyToMesh);
    fields("applyToMaterialIndex", applyToMaterialIndex);
}

void ModelColorComponent::ModelColorInfo::Describe(Fields& fields) {
    fields("skyboxType", skyboxType);
    fields("modelColorList", modelColorList);
}

void ModelColorComponent::Describe(Fields& fields) {
    fields("modelColorInfoList", modelColorInfoList);
}

void ModelColorComponent::Start() {
    // Both failures are only logged, and the materials then keep the colours they have.
    if (!PlayingSceneController::Instance())
        LogError("PlayingSceneController is null");
    else if (const auto field = Visit::TheField())
        SetModelColor(field->CurrentSkyboxType());
    else
        LogError("FieldController is null");
}

void ModelColorComponent::SetModelColor(Field::SkyboxType skyboxType) {
    const auto info = std::ranges::find(modelColorInfoList, skyboxType, &ModelColorInfo::GetSkyboxType);
    // A sky without an entry changes nothing, so colours from an earlier call remain. If a type is
    // listed twice, the first entry counts.
    if (info == modelColorInfoList.end()) return;
    for (const ModelColorValue& value : info->ModelColorList()) {
        // A value without a mesh, or whose index yields no material, is passed over and the rest
        // still apply.
        if (!value.ApplyToMesh()) continue;
        if (const AssetRef<Material> material = value.ApplyToMesh()->GetMaterial(value.ApplyToMaterialIndex())) {
            material->SetColor(shadeColorShaderID, value.ShadeColor());
            material->SetColor(baseColorShaderID, value.BaseColor());
        }
    }
}

}  // namespace Corvalen::ModelController
