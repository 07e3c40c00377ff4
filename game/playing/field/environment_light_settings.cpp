/*
 * Looks up the entry for a sky and writes its colours and fog into the global render settings. The
 * ambient light is replaced as a whole, while an entry without fog just switches the fog off.
 */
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
    // The first match wins, so a second entry for the same sky is never reached.
    const auto light = std::ranges::find(environmentLightList, skyboxType, &EnvironmentLight::GetSkyboxType);
    if (light == environmentLightList.end()) return;

    RenderSettings::SetAmbient({AmbientMode::Trilight, light->SkyColor(), light->EquatorColor(), light->GroundColor()});
    // Starting from the current fog keeps its colour and distances when the entry only turns it
    // off.
    RenderSettings::Fog fog = RenderSettings::GetFog();
    fog.isOn = false;
    if (light->IsFog()) fog = {true, light->FogColor(), light->FogStart(), light->FogEnd()};
    RenderSettings::SetFog(fog);
}

}  // namespace Corvalen
