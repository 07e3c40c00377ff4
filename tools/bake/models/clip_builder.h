#pragma once

#include "tools/bake/models/model.h"

namespace Bake::Models {

/// Samples the description's clips for a model whose skeleton and meshes are complete.
std::vector<Clip> BuildClips(const Description& description, const Model& model);

}  // namespace Bake::Models
