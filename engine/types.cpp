/*
 * Passes one registry through the registration functions of the engine's subsystems, in a fixed
 * order that starts with the assets. A subsystem that gains such a function needs its header and
 * its call added here.
 */
#include "engine/types.h"

#include "engine/animation/types.h"
#include "engine/assets/types.h"
#include "engine/audio/types.h"
#include "engine/input/types.h"
#include "engine/physics/types.h"
#include "engine/render/types.h"
#include "engine/sequencer/types.h"
#include "engine/ui/types.h"
#include "engine/xr/types.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    RegisterAssetsTypes(types);
    RegisterInputTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAudioTypes(types);
    RegisterAnimationTypes(types);
    RegisterSequencerTypes(types);
    RegisterRenderTypes(types);
    RegisterUITypes(types);
    RegisterXRTypes(types);
}

}  // namespace Engine
