/*
 * Registers the three concrete collider types; their abstract base is not added.
 */
#include "engine/physics/types.h"

#include "engine/assets/type_registry.h"
#include "engine/physics/collider.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<BoxCollider, SphereCollider, CapsuleCollider>();
}

}  // namespace Engine
