#pragma once

#include "game/core/scenes/scene_base.h"

namespace Corvalen {

/// The first scene: loads the save file, applies the options in it and requests the title.
class BootScene : public Common::SceneBase {
public:
    enum class BootStateType {
        Start = 0,
        LoadSaveData = 1,
        LoadSaveDataWait = 2,
        LoadResources = 3,
        LoadResourcesWait = 4,
        NextScene = 5,
        End = 6,
    };

    std::string SceneName() const override { return "BootScene"; }
    void OnInitialize() override;
    void OnUpdate() override;
    void OnExit() override {}
    void OnEnter() override {}

private:
    static void LoadSaveData();
    static void RequestTitle();

    BootStateType bootState = BootStateType::Start;
};

}  // namespace Corvalen
