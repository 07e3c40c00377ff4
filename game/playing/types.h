/*
 * Declares the playing scene's type registration, which needs the registry only by reference.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Corvalen {

void RegisterPlayingTypes(Engine::TypeRegistry& types);

}  // namespace Corvalen
