#include "game/playing/field/environment_light_settings.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/render_settings.h"

namespace Corvalen {

using namespace Engine;

void EnvironmentLightSettings::EnvironmentLight::Describe(Fields& fields) {
    fields("skyboxType", skyboxType);
    fields("skyColor", skyColor);
    fields("equatorColor", equatorColor);
    fields("groundColor", groundColor);
    fields("isFog", isFog);
    fields("fogColor", fogColor);
    fields("fogStart", fogStart);
    fields("fogEnd", fogEnd);
}

void EnvironmentLightSettings::Describe(Fields& fields) {
    fields("environmentLightList", environmentLightList);
}

void EnvironmentLightSettings::SetEnvironmentLight(Field::SkyboxType skyboxType) {
    const auto light = std::ranges::find(environmentLightList, skyboxType, &EnvironmentLight::skyboxType);
    if (light == environmentLightList.end()) return;

    RenderSettings::SetAmbient({AmbientMode::Trilight, light->skyColor, light->equatorColor, light->groundColor});
    RenderSettings::Fog fog = RenderSettings::GetFog();
    fog.isOn = false;
    if (light->isFog) fog = {true, light->fogColor, light->fogStart, light->fogEnd};
    RenderSettings::SetFog(fog);
}

}  // namespace Corvalen
