/*
 * Declares the registration of the timeline's types; the registry is needed only by reference.
 */
#pragma once

namespace Engine {
// A forward declaration is enough for a reference and spares includers the registry's header.
class TypeRegistry;
}

namespace Corvalen {

void RegisterTimelineTypes(Engine::TypeRegistry& types);

}  // namespace Corvalen
