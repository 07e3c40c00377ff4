#include "engine/xr/types.h"

#include "engine/assets/type_registry.h"

namespace Engine {

void RegisterXRTypes(TypeRegistry&) {}

}  // namespace Engine
