#include "game/core/types.h"

#include "engine/assets/type_registry.h"

namespace Corvalen {

void RegisterCoreTypes(Engine::TypeRegistry&) {}

}  // namespace Corvalen
