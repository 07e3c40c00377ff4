/*
 * Registers the head, headset and phone viewer components with a TypeRegistry.
 */
#include "engine/xr/types.h"

#include "engine/assets/type_registry.h"
#include "engine/xr/headset.h"
#include "engine/xr/viewer.h"

namespace Engine {

void RegisterXRTypes(TypeRegistry& types) {
    types.Add<HeadTransform, HeadsetManager, ViewerMainCamera, ViewerOverlay>();
}

}  // namespace Engine
