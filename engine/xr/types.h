/*
 * Declares the one call that registers the XR components.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterXRTypes(TypeRegistry& types);

}  // namespace Engine
