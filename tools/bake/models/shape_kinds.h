#pragma once

#include <span>

#include "tools/bake/models/part_builder.h"

namespace Bake::Models {

/// One kind of part. A part is of the kind whose name it has as a key.
struct ShapeKind {
    std::string_view name;
    std::vector<std::string_view> keys;  ///< What it takes besides the keys common to all parts.
    Surface (*build)(const Node& part, const PartStyle& style, PartBuilder& builder);
    bool needsNormals = true;
};

std::span<const ShapeKind> ShapeKinds();

}  // namespace Bake::Models
