/*
 * Passes one registry through the engine's registration and then through that of each area of the
 * game. An area's types become known to content only through its call here, so a new area needs
 * one too.
 */
#include "game/types.h"

#include "engine/types.h"
#include "game/core/types.h"
#include "game/devices/types.h"
#include "game/frontend/types.h"
#include "game/gaze/types.h"
#include "game/menus/types.h"
#include "game/playing/types.h"
#include "game/timeline/types.h"

namespace Corvalen {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    Engine::RegisterEngineTypes(types);
    RegisterCoreTypes(types);
    RegisterDevicesTypes(types);
    RegisterMenusTypes(types);
    RegisterPlayingTypes(types);
    RegisterGazeTypes(types);
    RegisterTimelineTypes(types);
    RegisterFrontendTypes(types);
}

}  // namespace Corvalen
