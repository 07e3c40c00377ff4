#pragma once

#include "engine/render/quality_settings.h"

namespace Corvalen {

/// The quality values that one scene may set for itself.
struct SceneQualitySettingData {
    /// Hands the values to the engine.
    void UpdateQualitySettings() const;

    int antiAliasing = 4;
    Engine::ShadowQuality shadowQuality = Engine::ShadowQuality::All;
    Engine::ShadowResolution shadowResolution = Engine::ShadowResolution::High;
    float eyeTextureResolutionScale = 1;
};

}  // namespace Corvalen
