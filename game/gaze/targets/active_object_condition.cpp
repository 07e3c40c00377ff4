/*
 * Switches a game object on or off from a list of conditions with priorities. Setup runs the
 * initialisation once: it registers a callback with the field, if there is one, sorts the entries
 * and applies the first verdict. After that, each call from the field evaluates the list again and
 * touches the object only when some entry holds.
 */
#include "game/gaze/targets/active_object_condition.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "game/gaze/visit.h"

namespace Corvalen::ModelController {

using namespace Engine;

void ActiveObjectCondition::ActiveCondition::Describe(Fields& fields) {
    fields("priority", priority);
    fields("ConditionList", ConditionList);
    fields("IsActive", IsActive);
}

void ActiveObjectCondition::Describe(Fields& fields) {
    fields("isStartActive", isStartActive);
    fields("activeConditionList", activeConditionList);
    fields("isAutoSetAndCheck", isAutoSetAndCheck);
    fields.Operation("Setup", this, &ActiveObjectCondition::Setup);
}

void ActiveObjectCondition::Start() {
    if (isAutoSetAndCheck) Setup();
}

void ActiveObjectCondition::Setup() {
    if (!isInitialized) Initialzie();
}

void ActiveObjectCondition::Initialzie() {
    if (const auto field = Visit::TheField()) {
        field->ConditionActionList().push_back([self = Ref<ActiveObjectCondition>(this)] {
            if (self) self->ActiveConditionIfNeeded();
        });
    }
    // Verdict lets the last holding entry win, so ascending order makes the highest priority
    // decide: of holding entries with priorities 1 and 5, the 5 counts. Among equals the stable
    // sort keeps the list order, so the later one wins.
    std::ranges::stable_sort(activeConditionList, {}, &ActiveCondition::priority);
    GetGameObject()->SetActive(Verdict().value_or(isStartActive));
    isInitialized = true;
}

void ActiveObjectCondition::ActiveConditionIfNeeded() {
    if (const std::optional<bool> isActive = Verdict()) GetGameObject()->SetActive(*isActive);
}

std::optional<bool> ActiveObjectCondition::Verdict() const {
    std::optional<bool> isActive;
    for (const ActiveCondition& entry : activeConditionList)
        if (!entry.ConditionList.empty() && ObjectAction::AllHold(entry.ConditionList)) isActive = entry.IsActive;
    return isActive;
}

}  // namespace Corvalen::ModelController
