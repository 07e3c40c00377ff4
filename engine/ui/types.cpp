#include "engine/ui/types.h"

#include "engine/assets/type_registry.h"

namespace Engine {

void RegisterUITypes(TypeRegistry&) {}

}  // namespace Engine
