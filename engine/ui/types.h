/*
 * Declares the one call that registers the UI classes and font loader.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterUITypes(TypeRegistry& types);

}  // namespace Engine
