/*
 * Lets callers register the title's components without including their headers.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Corvalen {

void RegisterFrontendTypes(Engine::TypeRegistry& types);

}  // namespace Corvalen
