#pragma once

#include <optional>

#include "game/core/scenes/game_scene_type.h"
#include "game/core/scenes/scene_quality_setting_data.h"
#include "game/core/singleton_component.h"

namespace Common::System {

/// Sets all managers up, once in a run, and then requests the first scene.
class SystemManager : public SingletonComponent<SystemManager> {
public:
    bool IsInitialized() const { return isInitialized; }
    bool IsInitializing() const { return isInitializing; }
    bool IsNeedInitialize() const { return !isInitialized && !isInitializing; }

    /// Starts the set-up. Every start after the first does nothing.
    void Initialize(GameSceneType firstSceneType);
    /// Ends with the screen black and `firstSceneType` requested.
    Engine::Routine InitializeCoroutine(GameSceneType firstSceneType);

    /// The quality values as the boot scene found them; nothing before that.
    const std::optional<Corvalen::SceneQualitySettingData>& DefaultQualitySettingData() const {
        return defaultQualitySettingData;
    }
    void SetDefaultQualitySettingData(const Corvalen::SceneQualitySettingData& data) {
        defaultQualitySettingData = data;
    }

private:
    void Start() override;

    bool isInitialized = false;
    bool isInitializing = false;
    std::optional<Corvalen::SceneQualitySettingData> defaultQualitySettingData;
};

}  // namespace Common::System
