/*
 * Picks which input module runs, collects and orders the ray hits, and tracks the selected object.
 * Enabled systems queue in the run-wide registry, and the front one is the current one. Each step
 * chooses a module, lets it process input, then runs the touch gestures, which cast their rays
 * through RaycastAll again.
 */
#include "engine/ui/events/event_system.h"

#include <tuple>
#include <utility>

#include "engine/assets/fields.h"
#include "engine/base/run_wide.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_registry.h"
#include "engine/ui/events/execute_events.h"

namespace Engine {
namespace {

/// Lower comes first. Hits in the world all have depth 0, so their distance decides.
auto SortKey(const RaycastResult& hit) {
    const int priority = hit.module ? hit.module->Priority() : 0;
    // Tuples compare field by field, so a later field matters only on a tie. Negated fields put
    // the larger value first: priority 2 becomes -2 and sorts before -1. The index settles what is
    // still equal.
    return std::tuple(-priority, -hit.sortingLayer, -hit.sortingOrder, -hit.depth, hit.distance, hit.index);
}

}  // namespace

Ref<EventSystem> EventSystem::Current() {
    const std::vector<EventSystem*>& systems = RunWide<EventRegistry>().systems;
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::Describe(Fields& fields) {
    fields("pixelDragThreshold", pixelDragThreshold);
}

void EventSystem::OnEnable() {
    RunWide<EventRegistry>().systems.push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(RunWide<EventRegistry>().systems, this);
    // An empty module deactivates the running one, so none stays active under a disabled system.
    SwitchModule({});
}

void EventSystem::Step() {
    Ref<BaseInputModule> wanted;
    for (const auto& component : GetGameObject()->Components()) {
        auto* module = dynamic_cast<BaseInputModule*>(component.get());
        if (module && module->IsActiveAndEnabled() && module->ShouldActivateModule()) {
            // The first willing module in component order wins. If none is willing, `wanted` stays
            // empty and the old module is deactivated.
            wanted = module;
            break;
        }
    }
    SwitchModule(wanted);
    if (currentModule) Guarded("input module", [&] { currentModule->Process(); });
    gestures.Step(*this);
}

void EventSystem::SwitchModule(const Ref<BaseInputModule>& module) {
    if (module == currentModule) return;
    // The new module is stored before the old one hears of it, so DeactivateModule already sees
    // the switch done.
    if (const Ref<BaseInputModule> old = std::exchange(currentModule, module)) old->DeactivateModule();
    if (module) module->ActivateModule();
}

void EventSystem::RaycastAll(PointerEventData& data, std::vector<RaycastResult>& results) {
    results.clear();
    for (BaseRaycaster* raycaster : RunWide<EventRegistry>().raycasters) raycaster->Raycast(data, results);
    std::ranges::sort(results, {}, SortKey);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return currentModule && currentModule->IsPointerOverGameObject(pointerId);
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& object, BaseEventData& data) {
    if (object == selected) return;
    // The selection changes before either event goes out, so a handler that asks for the selected
    // object gets the new one.
    const Ref<GameObject> old = std::exchange(selected, object);
    ExecuteEvents::Execute<IDeselectHandler>(old, data, &IDeselectHandler::OnDeselect);
    ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
}

void EventSystem::SetSelectedGameObject(const Ref<GameObject>& object) {
    BaseEventData data(this);
    SetSelectedGameObject(object, data);
}

}  // namespace Engine
