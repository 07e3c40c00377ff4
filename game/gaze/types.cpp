#include "game/gaze/types.h"

#include "engine/assets/type_registry.h"

namespace Corvalen {

void RegisterGazeTypes(Engine::TypeRegistry&) {}

}  // namespace Corvalen
