#pragma once

#include "engine/scene/component.h"

namespace Common::System {

/// The base of the managers and of components that reach their object and transform in every frame.
/// `GetGameObject()` and `GetTransform()` give stored references, so there is no need to keep copies.
class BaseComponent : public Engine::Component {};

}  // namespace Common::System
