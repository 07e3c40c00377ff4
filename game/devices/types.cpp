#include "game/devices/types.h"

#include "engine/assets/type_registry.h"

namespace Corvalen {

void RegisterDevicesTypes(Engine::TypeRegistry&) {}

}  // namespace Corvalen
