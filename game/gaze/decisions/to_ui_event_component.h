#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "game/gaze/action_components.h"

namespace Engine {
class Template;
class Timeline;
}  // namespace Engine

namespace Corvalen::ModelController {

/// Puts a template into the player's view, plays a timeline on that template's director and takes it away again.
class ToUIEventComponent : public Engine::Component, public IDecisionActionComponent {
public:
    void Describe(Engine::Fields& fields) override;
    void Initialize(Engine::Ref<Engine::GameObject>) override {}
    Engine::Routine StartDecisionActionCoroutine() override;

private:
    Engine::AssetRef<Engine::Template> sceneEventPrefab;
    Engine::AssetRef<Engine::Timeline> timelineAsset;
};

}  // namespace Corvalen::ModelController
