#pragma once

#include "game/core/scenes/scene_base.h"

namespace Corvalen {

class TitleSceneController;

/// The title. It has entered once its controller has built the windows.
class TitleScene : public Common::SceneBase {
public:
    std::string SceneName() const override { return "TitleScene"; }
    /// Drops the photos of the last visit.
    void OnInitialize() override;
    void OnUpdate() override {}
    void OnExit() override {}
    void OnEnter() override;
    bool IsEnter() const override;

private:
    Engine::Ref<TitleSceneController> sceneController;
};

}  // namespace Corvalen
