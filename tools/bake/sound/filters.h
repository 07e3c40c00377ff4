#pragma once

#include <functional>

#include "tools/bake/sound/signal.h"

namespace Bake {

enum class FilterKind { Low = 0, Band = 1, High = 2 };

/// A resonant two-pole filter whose frequency in hertz may move: `frequency` is given the share of the signal done.
void Filter(Signal& signal, FilterKind kind, const std::function<float(float)>& frequency, float q);

/// Adds a diffuse echo, `gain` times as strong as the sound, that dies away in `seconds`. The signal grows by as much.
void Reverberate(Signal& signal, float seconds, float gain);

}  // namespace Bake
