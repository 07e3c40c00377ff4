#include "engine/render/types.h"

#include "engine/assets/type_registry.h"

namespace Engine {

void RegisterRenderTypes(TypeRegistry&) {}

}  // namespace Engine
