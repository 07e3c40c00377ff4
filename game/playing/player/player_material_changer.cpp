/*
 * Swaps a renderer's material for the other half of its listed pair, finding the pair by renderer
 * and by material name because the renderer can hold a copy instead of the listed asset.
 */
#include "game/playing/player/player_material_changer.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"

namespace Corvalen::Player {

using namespace Engine;

namespace {

// A copy of a copy carries the mark twice: "Skin (Instance) (Instance)" becomes "Skin".
std::string_view OriginalName(const Material& material) {
    constexpr std::string_view CopyMark = " (Instance)";
    std::string_view name = material.Name();
    while (name.ends_with(CopyMark)) name.remove_suffix(CopyMark.size());
    return name;
}

}  // namespace

void PlayerMaterialChanger::MaterialChange::Describe(Fields& fields) {
    fields("defaultMaterial", defaultMaterial);
    fields("changeMaterial", changeMaterial);
    fields("targetMesh", targetMesh);
}

void PlayerMaterialChanger::Describe(Fields& fields) {
    fields("materialChangeList", materialChangeList);
}

void PlayerMaterialChanger::ChangeMaterial(const Ref<Renderer>& targetRenderer, bool isChange) {
    const AssetRef<Material> current = targetRenderer->SharedMaterial();
    if (!current) return;
    for (const MaterialChange& entry : materialChangeList) {
        // `from` is the kind that the renderer must have now. If it already has the target kind,
        // no entry matches and no new copy is made.
        const AssetRef<Material>& from = isChange ? entry.DefaultMaterial() : entry.ChangeMaterial();
        if (entry.TargetMesh() != targetRenderer || from->Name() != OriginalName(*current)) continue;
        targetRenderer->SetMaterial((isChange ? entry.ChangeMaterial() : entry.DefaultMaterial())->Copy());
        return;
    }
}

}  // namespace Corvalen::Player
