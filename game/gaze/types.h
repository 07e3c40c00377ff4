/*
 * Declares the function that registers types with a given `TypeRegistry`.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Corvalen {

void RegisterGazeTypes(Engine::TypeRegistry& types);

}  // namespace Corvalen
