/*
 * Plays animator states by name and remembers the last name and layer for a later restart. A
 * restart prefers the second state, whose hash is read from an integer parameter of the animator,
 * and is passed on to the attached controllers, which go by what they remember themselves.
 */
#include "game/gaze/characters/base_model_controller.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/gaze/characters/state_behaviours.h"

namespace Corvalen::ModelController {

using namespace Engine;

void BaseModelController::Describe(Fields& fields) {
    fields("animator", animator);
    fields("subModelController", subModelController);
    fields("resetBlendShapeWeightRenderer", resetBlendShapeWeightRenderer);
}

void BaseModelController::ChangeAnimation(const std::string& stateName, int layer) {
    SetEnabled(true);
    currentStateName = stateName;
    currentLayer = layer;
    animator->Play(stateName, layer);
}

void BaseModelController::StopAnimation() {
    animator->SetEnabled(false);
}

int BaseModelController::SecondStateHash() const {
    return animator->GetInteger(SecondStateRegisterBehaviour::SecondStateHashParameterKey);
}

void BaseModelController::RestartAnimation() {
    SetEnabled(true);
    // Shapes that the replayed state does not animate would otherwise keep the weights they were
    // left with.
    for (const auto& renderer : resetBlendShapeWeightRenderer)
        for (int i = 0; i < renderer->SharedMesh()->BlendShapeCount(); ++i) renderer->SetBlendShapeWeight(i, 0);

    if (animator) {
        // A hash of 0 means that none is registered. Either state is played on the layer of the
        // last `ChangeAnimation`.
        if (const int secondState = SecondStateHash())
            animator->Play(secondState, currentLayer);
        else
            animator->Play(currentStateName, currentLayer);
    }
    // This recurses through the attached controllers' own lists, so attachments must not form a
    // cycle.
    for (const auto& attached : subModelController) attached->RestartAnimation();
}

}  // namespace Corvalen::ModelController
