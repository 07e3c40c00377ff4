#include "game/menus/types.h"

#include "engine/assets/type_registry.h"

namespace Corvalen {

void RegisterMenusTypes(Engine::TypeRegistry&) {}

}  // namespace Corvalen
