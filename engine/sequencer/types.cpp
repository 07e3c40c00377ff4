#include "engine/sequencer/types.h"

#include "engine/assets/type_registry.h"

namespace Engine {

void RegisterSequencerTypes(TypeRegistry&) {}

}  // namespace Engine
