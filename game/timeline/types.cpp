#include "game/timeline/types.h"

#include "engine/assets/type_registry.h"

namespace Corvalen {

void RegisterTimelineTypes(Engine::TypeRegistry&) {}

}  // namespace Corvalen
