/*
 * Adds the input asset type to the registry, then starts listening to the host.
 */
#include "engine/input/types.h"

#include "engine/assets/type_registry.h"
#include "engine/input/input.h"
#include "engine/input/input_bindings.h"

namespace Engine {

void RegisterInputTypes(TypeRegistry& types) {
    types.Add<InputBindings>();
    Input::Start();
}

}  // namespace Engine
