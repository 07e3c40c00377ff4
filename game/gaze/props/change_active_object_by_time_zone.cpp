/*
 * Switches a set of objects to match a time zone: ChangeActiveObject hides the whole target list,
 * then shows the list of the matching entry.
 */
#include "game/gaze/props/change_active_object_by_time_zone.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Corvalen::ModelController {

using namespace Engine;

void ChangeActiveObjectByTimeZone::ActivationProperty::Describe(Fields& fields) {
    fields("timeZone", timeZone);
    fields("activeObjectList", activeObjectList);
}

void ChangeActiveObjectByTimeZone::Describe(Fields& fields) {
    fields("targetObjectList", targetObjectList);
    fields("activationPropertyList", activationPropertyList);
}

void ChangeActiveObjectByTimeZone::ChangeActiveObject(Field::SkyboxType timeZone) {
    for (const auto& object : targetObjectList) object->SetActive(false);
    // If two entries share a time zone, the first one counts.
    const auto entry = std::ranges::find(activationPropertyList, timeZone, &ActivationProperty::TimeZone);
    if (entry == activationPropertyList.end()) return;
    // An object listed here but not in targetObjectList is shown and never hidden again by this
    // class.
    for (const auto& object : entry->ActiveObjectList()) object->SetActive(true);
}

}  // namespace Corvalen::ModelController
