/*
 * Polls for the return to the title and then sets the director's root speed to 0, a single time.
 */
#include "game/timeline/timeline_controller.h"

#include "engine/sequencer/playable_director.h"
#include "game/core/pause_manager.h"

namespace Corvalen::TimelineAction {

using namespace Engine;

void TimelineController::Start() {
    pauseManager = EngineLibrary::PauseManager::Instance();
    director = GetComponent<PlayableDirector>();
}

void TimelineController::Update() {
    if (isExitTimeline || !pauseManager || !pauseManager->IsReturnToTitle()) return;
    // Set even without a director, so later frames leave at the first check.
    isExitTimeline = true;
    if (director) director->SetRootSpeed(0);
}

}  // namespace Corvalen::TimelineAction
