/*
 * Adds the clip, controller, animator and spring bone types to the given registry in one call.
 */
#include "engine/animation/types.h"

#include "engine/animation/animator.h"
#include "engine/animation/spring_bones.h"
#include "engine/assets/type_registry.h"

namespace Engine {

void RegisterAnimationTypes(TypeRegistry& types) {
    types.Add<AnimationClip, AnimatorController, Animator, SpringBones>();
}

}  // namespace Engine
