#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace Engine {

/// A colour of eight bits a channel.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color32 From(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }
};

inline Vector4 ToVector(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// The one vertex form. Shaders see it as aPosition, aNormal, aColor, aUv and aUv2.
struct Vertex {
    Vector3 position{};
    Vector3 normal{0, 0, -1};
    Color32 color;
    Vector2 uv{};
    Vector2 uv2{};
};

/// A run of a mesh's indices. Triangles face the side from which they are seen clockwise.
struct IndexRange {
    int first = 0;
    int count = 0;
};

/// Whole pixels; (x, y) is the lower left corner.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// An axis-aligned box, empty until a point is added.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Extents() const { return (max - min) * 0.5f; }
    void Add(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// 0 inside the box.
    float DistanceTo(Vector3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
    /// The box around this one's transformed corners.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// What a view can see.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    /// False only when the box is certainly out of sight.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes;
};

}  // namespace Engine
