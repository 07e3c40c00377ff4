#pragma once

#include <tiny_gltf.h>

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace Engine {

/// A parsed glTF file whose numbers can be read without trusting it. Every fault throws.
class GltfFile {
public:
    explicit GltfFile(std::string_view bytes);

    const tinygltf::Model* operator->() const { return &document; }

    /// All the numbers of an accessor, one element after the other.
    std::vector<float> Numbers(int accessor) const;
    /// Its elements, of which each has at most four numbers; `fill` supplies the rest.
    std::vector<Vector4> Vectors(int accessor, Vector4 fill = Vector4(0)) const;

private:
    /// `count` elements of `width` numbers each.
    std::vector<float> Read(int view, std::size_t offset, int type, bool isNormalized, std::size_t count,
                            int width) const;

    tinygltf::Model document;
};

}  // namespace Engine
