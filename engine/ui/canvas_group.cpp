/*
 * Lists a group's fields and announces a hierarchy change when the group is switched on or off;
 * SetAlpha announces nothing.
 */
#include "engine/ui/canvas_group.h"

#include "engine/assets/fields.h"
#include "engine/ui/drawing/canvas_system.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::OnEnable() {
    CanvasSystem::HierarchyChanged();
}

void CanvasGroup::OnDisable() {
    CanvasSystem::HierarchyChanged();
}

}  // namespace Engine
