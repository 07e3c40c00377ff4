#include "game/frontend/types.h"

#include "engine/assets/type_registry.h"

namespace Corvalen {

void RegisterFrontendTypes(Engine::TypeRegistry&) {}

}  // namespace Corvalen
