/*
 * At start, the renderers below the object are searched in order, and the first material with the
 * wave shader goes to the wave component.
 */
#include "game/playing/field/map_controller.h"

#include "engine/assets/fields.h"
#include "game/playing/field/find_material.h"
#include "game/playing/field/wave_conroller.h"

namespace Corvalen::Field {

using namespace Engine;

void MapController::Describe(Fields& fields) {
    fields("waveShaderName", waveShaderName);
}

void MapController::Start() {
    const auto waveController = GetComponent<WaveConroller>();
    if (!waveController) return;
    for (const auto& renderer : GetComponentsInChildren<Renderer>()) {
        if (const auto material = FindMaterial(*renderer, waveShaderName)) {
            waveController->SetWaveMaterial(material);
            // Stopping here keeps further renderers from getting their own material copies.
            return;
        }
    }
}

}  // namespace Corvalen::Field
