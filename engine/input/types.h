/*
 * Declares the input registration; a forward declaration of the registry is enough here.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);

}  // namespace Engine
