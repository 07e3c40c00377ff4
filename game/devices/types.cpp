/*
 * Registers the device layer's component types with the engine's type registry, in three groups:
 * input and platform set-up, camera and screenshot, and pointer and touch modules.
 */
#include "game/devices/types.h"

#include "engine/assets/type_registry.h"
#include "game/devices/input/input_manager.h"
#include "game/devices/pointer/xr_pointer_input_module.h"
#include "game/devices/pointer/xr_pointer_raycasters.h"
#include "game/devices/xr/cardboard_camera_settings.h"
#include "game/devices/xr/platform_object_selector.h"
#include "game/devices/xr/xr_screenshot.h"
#include "game/devices/xr_touch_input_module.h"

namespace Corvalen {

void RegisterDevicesTypes(Engine::TypeRegistry& types) {
    using namespace EngineLibrary;
    types.Add<InputManager, Platform::CardboardCameraSettings, Platform::PlatformObjectSelector>();
    types.Add<XR::XRCameraController, XR::XREditorEmulator, XR::XRScreenshot>();
    // The raycaster's base class is left out because it is abstract and cannot be instantiated.
    types.Add<XR::XRPointerInputModule, XR::XRPointerPhysicsRaycaster, XR::XRTouchInputModule>();
}

}  // namespace Corvalen
