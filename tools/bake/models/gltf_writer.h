#pragma once

#include "tools/bake/models/model.h"

namespace Bake::Models {

/// The model as a binary glTF 2.0 file, mirrored in x into that format's right-handed space.
std::string WriteGlb(const Model& model);

}  // namespace Bake::Models
