#include "engine/audio/types.h"

#include "engine/assets/type_registry.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry&) {}

}  // namespace Engine
