/*
 * Declares the registration function, with the registry only forward-declared to keep engine
 * headers out.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Corvalen {

void RegisterCoreAudioTypes(Engine::TypeRegistry& types);

}  // namespace Corvalen
