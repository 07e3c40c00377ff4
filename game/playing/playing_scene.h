#pragma once

#include "engine/scene/object.h"
#include "game/core/scenes/scene_base.h"

namespace Corvalen {

class PlayingSceneController;

/// The scene of the visit. It counts as entered once its first field has faded in.
class PlayingScene : public Common::SceneBase {
public:
    std::string SceneName() const override { return "PlayingScene"; }
    void OnInitialize() override {}
    void OnUpdate() override {}
    void OnExit() override;
    void OnEnter() override;
    bool IsEnter() const override;

private:
    Engine::Ref<PlayingSceneController> sceneController;
};

}  // namespace Corvalen
