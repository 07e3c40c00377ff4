/*
 * Declares the call that registers the menu types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Corvalen {

void RegisterMenusTypes(Engine::TypeRegistry& types);

}  // namespace Corvalen
