#include "game/core/types.h"

#include "engine/assets/type_registry.h"
#include "game/core/audio/types.h"

namespace Corvalen {

void RegisterCoreTypes(Engine::TypeRegistry& types) {
    RegisterCoreAudioTypes(types);
}

}  // namespace Corvalen
