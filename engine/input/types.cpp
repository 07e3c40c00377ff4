#include "engine/input/types.h"

#include "engine/assets/type_registry.h"

namespace Engine {

void RegisterInputTypes(TypeRegistry&) {}

}  // namespace Engine
