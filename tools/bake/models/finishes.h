#pragma once

#include "tools/bake/models/description.h"
#include "tools/bake/models/surface.h"

// What the keys common to all parts do to a surface once it is in its place.
namespace Bake::Models {

/// `push` and `jitter`. True when the part has either, so that its normals are out of date.
bool Deform(Surface& surface, const Node& part);

/// `stripes`, `gradient`, `paint`, `mottle`, `normals` and `inside`.
void Finish(Surface& surface, const Node& part, const Description& description);

}  // namespace Bake::Models
