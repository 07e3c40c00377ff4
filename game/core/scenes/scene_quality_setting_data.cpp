/*
 * Writes one scene's quality values over the engine's current quality level and passes the eye
 * texture scale to the XR settings.
 */
#include "game/core/scenes/scene_quality_setting_data.h"

#include "engine/xr/xr_loader.h"

using namespace Engine;

namespace Corvalen {

void SceneQualitySettingData::UpdateQualitySettings() const {
    QualityLevel& quality = QualitySettings::Current();
    quality.antiAliasing = antiAliasing;
    quality.shadows = shadowQuality;
    quality.shadowResolution = shadowResolution;
    XRSettings::SetEyeTextureResolutionScale(eyeTextureResolutionScale);
}

}  // namespace Corvalen
