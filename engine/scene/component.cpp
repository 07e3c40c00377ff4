/*
 * Keeps a component's callbacks in step with its enabled switch and its object's activity. Both
 * kinds of change end in RefreshLife, which compares the wanted state with the current one and
 * sends what is due through Notify, where exceptions derived from std::exception become error
 * lines.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/base/run_wide.h"
#include "engine/scene/world.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    if (isEnabled == enabled) return;
    isEnabled = enabled;
    RefreshLife();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (IsDestroyed() || isEnding || !gameObject->ActiveInHierarchy()) return {};
    return RunWide<World>().scheduler.Start(std::move(routine), *this, routineGeneration);
}

void Component::StopAllCoroutines() {
    ++routineGeneration;
    if (World* world = FindRunWide<World>()) world->scheduler.NoteStop();
}

void Component::RefreshLife() {
    // While Awake runs, nested calls return here. The switch is read afterwards, so a component
    // that disables itself in Awake gets no OnEnable.
    if (!gameObject || lifeStage == Stage::Waking) return;
    if (lifeStage == Stage::Asleep) {
        if (isEnding || !gameObject->ActiveInHierarchy()) return;
        lifeStage = Stage::Waking;
        Notify("Awake", &Component::Awake);
        lifeStage = Stage::Awake;
    }

    const bool shouldRun = isEnabled && !isEnding && gameObject->ActiveInHierarchy();
    if (shouldRun == isRunning) return;
    // Set before the callback, so a nested refresh compares against the new state.
    isRunning = shouldRun;
    if (!shouldRun) return Notify("OnDisable", &Component::OnDisable);
    // Passing this stage once keeps a re-enabled component from queueing a second Start.
    if (lifeStage == Stage::Awake) {
        lifeStage = Stage::StartPending;
        RunWide<World>().pendingStarts.emplace_back(this);
    }
    Notify("OnEnable", &Component::OnEnable);
}

void Component::Notify(const char* name, void (Component::*callback)()) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        LogError(gameObject->Path() + ":" + TypeName() + "." + name + ": " + error.what());
    }
}

}  // namespace Engine
