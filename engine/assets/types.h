/*
 * Declares the function that adds the asset types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterAssetsTypes(TypeRegistry& types);

}  // namespace Engine
