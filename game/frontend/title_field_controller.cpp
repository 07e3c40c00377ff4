/*
 * Sets the title's lightmaps at once, then waits for the sky material and puts it up only if the
 * load succeeded.
 */
#include "game/frontend/title_field_controller.h"

#include "engine/assets/fields.h"
#include "game/core/resource_manager.h"

namespace Corvalen {

using namespace Engine;

void TitleFieldController::Describe(Fields& fields) {
    fields("playerRoot", playerRoot);
    fields("lightmapColor", lightmap.lightmapColor);
    fields("shadowMask", lightmap.shadowMask);
}

Routine TitleFieldController::Initialize() {
    // Done before the first wait, so the light does not depend on the load.
    RenderSettings::SetLightmaps({lightmap});
    const auto sky = Common::ResourceManager::Instance()->LoadResourceAsyncByAddress<Material>(SkyBoxMaterialName);
    co_await sky;
    if (sky.Succeeded()) RenderSettings::SetSkybox(sky.Result());
}

}  // namespace Corvalen
