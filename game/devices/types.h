/*
 * Declares the call that registers the device component types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Corvalen {

void RegisterDevicesTypes(Engine::TypeRegistry& types);

}  // namespace Corvalen
