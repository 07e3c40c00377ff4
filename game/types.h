#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Corvalen {

/// Registers every type that content may name, the engine's included.
void RegisterGameTypes(Engine::TypeRegistry& types);

}  // namespace Corvalen
