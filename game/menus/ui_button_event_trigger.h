#pragma once

#include "engine/ui/events/event_trigger.h"

namespace Common {

/// The event trigger of a menu button. It runs its authored entries and nothing else.
class UIButtonEventTrigger : public Engine::EventTrigger {};

}  // namespace Common
