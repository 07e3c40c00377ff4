#include "engine/physics/types.h"

#include "engine/assets/type_registry.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry&) {}

}  // namespace Engine
