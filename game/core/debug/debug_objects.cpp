/*
 * Swaps a renderer between two materials, either from code or through the operation registered
 * under the name `SetGazedAt`.
 */
#include "game/core/debug/debug_objects.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

using namespace Engine;

namespace Corvalen {

void DebugResetStoneController::Describe(Fields& fields) {
    fields("inactiveMaterial", inactiveMaterial);
    fields("gazedAtMaterial", gazedAtMaterial);
    fields.Operation("SetGazedAt", this, &DebugResetStoneController::SetGazedAt);
}

void DebugResetStoneController::Start() {
    myRenderer = GetComponent<Renderer>();
    SetGazedAt(false);
}

void DebugResetStoneController::SetGazedAt(bool gazedAt) {
    // The renderer is looked up in `Start`, so earlier calls have no effect and `Start` then sets
    // the inactive material. If either material is missing, the renderer keeps what it has.
    if (!myRenderer || !inactiveMaterial || !gazedAtMaterial) return;
    myRenderer->SetMaterial(gazedAt ? gazedAtMaterial : inactiveMaterial);
}

}  // namespace Corvalen
