#pragma once

#include <string_view>

#include "tools/bake/models/surface.h"

namespace Bake::Models {

struct Placement {
    vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};

    vec3 operator*(vec3 point) const { return position + rotation * point; }
    Placement operator*(const Placement& child) const { return {*this * child.position, rotation * child.rotation}; }
    Placement Inverse() const { return {glm::inverse(rotation) * -position, glm::inverse(rotation)}; }
};

struct Bone {
    std::string name;
    int parent = -1;  ///< Always an earlier bone; -1 for a child of the model.
    Placement rest;   ///< In the model's space.
};

/// The strongest bones at a vertex. The weights add up to 1; unused ones are 0.
struct Weights {
    std::array<int, 4> bones{};
    vec4 weights{0};
};

struct Skeleton {
    std::vector<Bone> bones;

    /// -1 when there is none.
    int Find(std::string_view name) const;

    Placement LocalRest(int bone) const;

    /// The weights of a vertex of the triangle, whose binding must name bones of this skeleton.
    Weights Weigh(const Triangle& triangle, vec3 position) const;
};

/// Swaps the endings "_L" and "_R"; any other name stays as it is.
std::string OtherSide(std::string name);

}  // namespace Bake::Models
