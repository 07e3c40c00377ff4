#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Marks a camera for full-screen effects. There are none, as they cost more than a phone can spare.
class PostProcessLayer : public Component {};

class PostProcessVolume : public Component {};

}  // namespace Engine
