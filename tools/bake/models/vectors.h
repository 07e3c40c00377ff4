#pragma once

#include <glm/glm.hpp>

namespace Bake::Models {

/// The area of the parallelogram of `a` and `b`; positive when `b` lies anticlockwise of `a`.
inline float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The direction nearest to `wish` that is square to the unit vector `axis`; some such direction when the two agree.
inline glm::vec3 SquareTo(glm::vec3 axis, glm::vec3 wish) {
    for (const glm::vec3 candidate : {wish, glm::vec3(0, 1, 0)}) {
        const glm::vec3 square = candidate - axis * glm::dot(axis, candidate);
        if (glm::length(square) > 1e-4f) return glm::normalize(square);
    }
    return {0, 0, 1};
}

}  // namespace Bake::Models
