#include "engine/assets/types.h"

#include "engine/assets/type_registry.h"

namespace Engine {

void RegisterAssetsTypes(TypeRegistry&) {}

}  // namespace Engine
