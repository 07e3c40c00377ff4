#include "game/playing/types.h"

#include "engine/assets/type_registry.h"

namespace Corvalen {

void RegisterPlayingTypes(Engine::TypeRegistry&) {}

}  // namespace Corvalen
