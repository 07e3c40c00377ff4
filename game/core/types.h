/*
 * Declares the function that registers the core's layers and types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Corvalen {

void RegisterCoreTypes(Engine::TypeRegistry& types);

}  // namespace Corvalen
