#include "engine/animation/types.h"

#include "engine/assets/type_registry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry&) {}

}  // namespace Engine
