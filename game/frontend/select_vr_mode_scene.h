#pragma once

#include "game/core/scenes/scene_base.h"

namespace Corvalen {

/// Asks whether to play with a viewer. The controller in its scene asset does all the work.
class SelectVRModeScene : public Common::SceneBase {
public:
    std::string SceneName() const override { return "SelectVRModeScene"; }
    void OnInitialize() override {}
    void OnUpdate() override {}
    void OnExit() override {}
    void OnEnter() override {}
};

}  // namespace Corvalen
