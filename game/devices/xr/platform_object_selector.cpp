/*
 * Initializes the scene's camera controller, if one is assigned, and on Cardboard then requests
 * the overlay template asynchronously.
 */
#include "game/devices/xr/platform_object_selector.h"

#include "engine/assets/fields.h"
#include "engine/assets/template.h"
#include "game/core/resource_manager.h"
#include "game/devices/xr/xr_manager.h"

namespace Corvalen::EngineLibrary::Platform {

using namespace Engine;

void PlatformObjectSelector::Describe(Fields& fields) {
    fields("cameraController", cameraController);
}

void PlatformObjectSelector::InitializeXRObject() {
    if (cameraController) cameraController->Initialize();
    if (XR::XRManager::Instance().TargetDevice() != XR::XRManager::TargetXRDevice::Cardboard) return;
    // The overlay becomes a sibling of this object rather than its child. The parent is looked up
    // when the load completes, not when it is requested.
    Common::ResourceManager::Instance()->LoadResourceAsync<Template>(
        CARDBOARD_UI_OVERLAY_PREFAB,
        [this](const AssetRef<Template>& overlay) { Instantiate(overlay, GetTransform()->Parent()); }, this);
}

}  // namespace Corvalen::EngineLibrary::Platform
