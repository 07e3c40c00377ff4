/*
 * On waking, each listed ground entry looks up a material on its renderer by shader name and
 * writes two texture scales into it, chosen by `ByDevice`. The entries work independently, so one
 * that finds nothing does not hold up the rest.
 */
#include "game/playing/field/ground_conroller.h"

#include "engine/assets/fields.h"
#include "game/playing/field/by_device.h"
#include "game/playing/field/find_material.h"

namespace Corvalen {

using namespace Engine;

void GroundConroller::GroundScale::Describe(Fields& fields) {
    fields("GroundShaderName", GroundShaderName);
    fields("targetRenderer", targetRenderer);
    fields("cardboardTextureScale1", cardboardTextureScale1);
    fields("cardboardTextureScale2", cardboardTextureScale2);
    fields("oculusTextureScale1", oculusTextureScale1);
    fields("oculusTextureScale2", oculusTextureScale2);
}

AssetRef<Material> GroundConroller::GroundScale::FindMaterialFromShaderName() const {
    // A missing renderer gives an empty result, just as an unmatched shader name does, so the
    // caller needs one check.
    return targetRenderer ? Field::FindMaterial(*targetRenderer, GroundShaderName) : nullptr;
}

void GroundConroller::GroundScale::SetMaterialParameter() const {
    const AssetRef<Material> material = FindMaterialFromShaderName();
    if (!material) return;
    // `FindMaterial` hands out the renderer's own copy, so other renderers sharing the material
    // keep their scales.
    material->SetFloat("_TextureScale01", Field::ByDevice(cardboardTextureScale1, oculusTextureScale1));
    material->SetFloat("_TextureScale02", Field::ByDevice(cardboardTextureScale2, oculusTextureScale2));
}

void GroundConroller::Describe(Fields& fields) {
    fields("targetRendererList", targetRendererList);
}

void GroundConroller::Awake() {
    for (const GroundScale& ground : targetRendererList) ground.SetMaterialParameter();
}

}  // namespace Corvalen
