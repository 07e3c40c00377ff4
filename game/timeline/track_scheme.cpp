/*
 * Hands routines to the shared coroutine manager; without one, the routine is dropped and the
 * caller gets an empty handle.
 */
#include "game/timeline/track_scheme.h"

#include "game/core/coroutine_manager.h"

namespace Corvalen::TimelineAction {

Engine::RoutineHandle ActionBehaviour::StartRoutine(Engine::Routine routine) {
    const auto manager = Common::CoroutineManager::Instance();
    return manager ? manager->StartCoroutine(std::move(routine)) : Engine::RoutineHandle();
}

}  // namespace Corvalen::TimelineAction
