#pragma once

#include "engine/scene/component.h"

namespace Engine {
class PlayableDirector;
}

namespace Corvalen::EngineLibrary {
class PauseManager;
}

namespace Corvalen::TimelineAction {

/// Freezes the sequence of the director on its object once the player has asked to return to the title.
class TimelineController : public Engine::Component {
private:
    void Start() override;
    void Update() override;

    Engine::Ref<EngineLibrary::PauseManager> pauseManager;
    Engine::Ref<Engine::PlayableDirector> director;
    bool isExitTimeline = false;
};

}  // namespace Corvalen::TimelineAction
