#pragma once

#include "engine/assets/asset.h"
#include "game/gaze/action_components.h"

namespace Engine {
class Node;
class PlayableDirector;
class ReadContext;
class Timeline;
}  // namespace Engine

namespace Corvalen::ModelController {

/// Plays a timeline on the field's director, and ends when that stops or pauses. A record inside an ObjectAction,
/// authored as its fields or as just the timeline's name.
class TimelineActionComponent final : public IDecisionActionComponent {
public:
    void Describe(Engine::Fields& fields);
    void Read(const Engine::Node& node, Engine::ReadContext& context);

    /// Whether the characters are waited for before the timeline, and return to their idle state after it.
    bool IsFinishedAnimationReset() const { return isFinishedAnimationReset; }

    void Initialize(Engine::Ref<Engine::GameObject> target) override;
    Engine::Routine StartDecisionActionCoroutine() override;

private:
    Engine::AssetRef<Engine::Timeline> playableTimeline;
    bool isFinishedAnimationReset = true;
    Engine::Ref<Engine::PlayableDirector> decisionPlayableDirector;
};

}  // namespace Corvalen::ModelController
