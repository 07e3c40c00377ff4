/*
 * Forces the player's gaze onto this object's name while a condition holds and withdraws the name
 * when it does not. The check runs at start and again on each callback from the field.
 */
#include "game/gaze/targets/force_gaze_component.h"

#include "engine/assets/fields.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void ForceGazeComponent::Describe(Fields& fields) {
    fields("condition", condition);
    fields("isDeleteAfterEvent", isDeleteAfterEvent);
}

void ForceGazeComponent::Start() {
    if (const auto field = Visit::TheField()) {
        field->ConditionActionList().push_back([self = Ref<ForceGazeComponent>(this)] {
            if (self) self->CheckCondition();
        });
    }
    CheckCondition();
}

void ForceGazeComponent::CheckCondition() {
    if (!GetGameObject()->ActiveSelf()) return;
    // The previous result is kept so that the object is deactivated only when the condition goes
    // from holding to not holding; one that has not held yet leaves it active.
    const bool wasEnabled = std::exchange(isEnable, condition.Compare());
    if (isEnable) return Visit::ThePlayer()->SetForceGaze(Name());

    Visit::ThePlayer()->ResetForceGaze(Name());
    if (wasEnabled && isDeleteAfterEvent) GetGameObject()->SetActive(false);
}

}  // namespace Corvalen::ModelController
