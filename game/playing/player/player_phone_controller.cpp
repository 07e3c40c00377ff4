/*
 * Remembers which phone meshes are showing and later switches just those, together with the
 * collider.
 */
#include "game/playing/player/player_phone_controller.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace Corvalen::Player {

using namespace Engine;

void PlayerPhoneController::Describe(Fields& fields) {
    fields("meshRoot", meshRoot);
    fields("targetCollider", targetCollider);
}

void PlayerPhoneController::RegistTargetMesh() {
    startActiveMeshObjectList.clear();
    for (const auto& child : meshRoot->Children()) {
        const auto renderer = child->GetComponent<Renderer>();
        // A mesh hidden by SetActivePhoneMesh(false) is inactive and would be left out, so the
        // meshes must be shown before registering.
        if (renderer && child->GetGameObject()->ActiveSelf() &&
            renderer->GetShadowCastingMode() != ShadowCastingMode::ShadowsOnly)
            startActiveMeshObjectList.push_back(child->GetGameObject());
    }
}

void PlayerPhoneController::SetActivePhoneMesh(bool isActive) {
    for (const auto& mesh : startActiveMeshObjectList) mesh->SetActive(isActive);
    // The collider is switched even when no mesh has been registered yet.
    targetCollider->SetEnabled(isActive);
}

}  // namespace Corvalen::Player
