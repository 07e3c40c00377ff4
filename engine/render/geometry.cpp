/*
 * Transforms boxes and tests them against a view's six planes, treating each box as a centre and
 * half sizes.
 */
#include "engine/render/geometry.h"

namespace Engine {

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    if (IsEmpty()) return {};
    const Vector3 center(matrix * Vector4(Center(), 1));
    Vector3 reach{};
    // Half sizes (2, 1, 1) turned a quarter about z become (1, 2, 1).
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * Extents()[axis];
    return {center - reach, center + reach};
}

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        // A visible point has -w <= x <= w in clip space, so these planes are positive inside.
        planes[axis * 2] = rows[3] + rows[axis];
        planes[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vector3 center = bounds.Center(), extents = bounds.Extents();
    // Tests the corner furthest along the normal.
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        return glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), extents) >= 0;
    });
}

}  // namespace Engine
