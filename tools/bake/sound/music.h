#pragma once

#include <string>

#include "tools/bake/sound/signal.h"

namespace Bake {

class Plan;
class Workspace;

struct Performance {
    Signal signal;      ///< With the last notes ringing out.
    size_t frames = 0;  ///< Up to the last bar line.
};

/// Plays a score in ABC notation that keeps one tempo and metre. Throws on any fault in it, such as a short bar.
Performance Perform(const std::string& score, Workspace& workspace);

/// Bakes each `.abc` file into a piece of music (see docs/sound.md).
void PlanMusic(Plan& plan);

}  // namespace Bake
