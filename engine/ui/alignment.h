#pragma once

#include "engine/base/math.h"

namespace Engine {

enum class Alignment {
    TopLeft = 0,
    Top = 1,
    TopRight = 2,
    Left = 3,
    Center = 4,
    Right = 5,
    BottomLeft = 6,
    Bottom = 7,
    BottomRight = 8,
};

/// The aligned point as fractions of a rectangle, from its lower left.
inline Vector2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vector2(index % 3, 2 - index / 3) * 0.5f;
}

/// The largest rectangle of the proportions of `size` in `area`, placed so that the two share the point `pivot`.
inline Rect FitInside(const Rect& area, Vector2 size, Vector2 pivot) {
    if (size.x <= 0 || size.y <= 0) return area;
    size *= std::min(area.width / size.x, area.height / size.y);
    const Vector2 corner = area.Min() + (area.Size() - size) * pivot;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace Engine
