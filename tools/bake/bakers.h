#pragma once

#include <vector>

#include "tools/bake/frame/bake.h"

namespace Bake {

/// Every kind of baking that the game's content needs.
std::vector<Baker> AllBakers();

}  // namespace Bake
