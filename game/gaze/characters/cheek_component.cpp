/*
 * Copies the weight of a face blend shape into a shader value every frame, so that the blush
 * follows the animated face. `Start` looks up the materials and the shape's index once, and
 * `Update` relies on them.
 */
#include "game/gaze/characters/cheek_component.h"

#include "engine/assets/fields.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Corvalen::ModelController {

using namespace Engine;

void CheekComponent::Describe(Fields& fields) {
    fields("faceMesh", faceMesh);
    fields("matIndex", matIndex);
    fields("cheekShapeName", cheekShapeName);
    fields("faceMesh2nd", faceMesh2nd);
    fields("matIndex2nd", matIndex2nd);
    fields("cheekShapeName2nd", cheekShapeName2nd);
}

void CheekComponent::Start() {
    faceMat = faceMesh->GetMaterial(matIndex);
    // Without the first material `Update` does nothing, so the second one is not looked up either.
    if (!faceMat) return;
    cheekShapeIndex = faceMesh->SharedMesh()->GetBlendShapeIndex(cheekShapeName);
    if (!faceMesh2nd) return;
    faceMat2nd = faceMesh2nd->GetMaterial(matIndex2nd);
    cheekShapeIndex2nd = faceMesh2nd->SharedMesh()->GetBlendShapeIndex(cheekShapeName2nd);
}

void CheekComponent::Update() {
    if (!faceMat) return;
    // Blend shape weights are percentages and the shader takes a fraction: a weight of 50 gives
    // 0.5.
    const float blush = faceMesh->GetBlendShapeWeight(cheekShapeIndex) * 0.01f;
    faceMat->SetFloat(shaderID, blush);
    if (faceMat2nd) faceMat2nd->SetFloat(shaderID, blush);
}

}  // namespace Corvalen::ModelController
