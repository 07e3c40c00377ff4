#pragma once

#include "engine/scene/component.h"

namespace Engine {
class PlayableDirector;
}

namespace Corvalen::ModelController {

class LookPlayerComponent;

/// On a first visit, keeps a character's eyes on the player until the field's first timeline plays.
class TutorialLookAtController : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<LookPlayerComponent> lookPlayerComponent;
    Engine::Ref<Engine::PlayableDirector> playableDirector;
    bool isLookAt = false;
};

}  // namespace Corvalen::ModelController
