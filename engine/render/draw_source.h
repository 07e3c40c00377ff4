#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/geometry.h"

namespace Engine {

class Camera;
class Material;
class Mesh;
class Texture;

/// One batch of triangles. What it points to must last until the end of the frame, and is read only after all sources
/// have been asked for the view.
struct DrawItem {
    Mesh* mesh = nullptr;
    IndexRange range;
    Material* material = nullptr;
    Texture* texture = nullptr;  ///< When set, it takes the place of the material's "_MainTex".
    Matrix4 matrix{1};
    Color tint = Color::White;  ///< The shader's `uTint`.

    /// Transparent items are drawn by sorting order, then by their material's queue, then from the farthest
    /// `sortPosition` to the nearest, then in the order of adding. The overlay goes by the first and the last alone.
    int sortingOrder = 0;
    Vector3 sortPosition{};

    /// The part of the view that may be drawn on, from (0, 0) at its lower left to (1, 1).
    std::optional<Rect> scissor;
    int lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

    /// Corners, in the mesh's space and running round, of a flat convex quadrilateral inside which every pixel is
    /// drawn at full alpha and does not depend on what lies beneath it. Where it fills the whole view and tests no
    /// depth, and neither does anything drawn after it, what would be drawn before it is left out.
    std::optional<std::array<Vector3, 4>> opaqueArea;
};

using DrawList = std::vector<DrawItem>;

/// Geometry that is no renderer's, such as the interface. See `Graphics::AddSource`.
class DrawSource {
public:
    /// Once for each picture of the scene, before anything is collected; never in a frame that is not drawn.
    virtual void PrepareToDraw() {}
    /// Adds what `camera` sees, in world space. Minding its culling mask is up to the source.
    virtual void CollectDraws(const Camera& /*camera*/, DrawList& /*list*/) {}
    /// Adds what lies over all cameras, in pixels from the window's lower left. There is no depth buffer, and z is
    /// ignored.
    virtual void CollectOverlay(DrawList& /*list*/) {}

protected:
    ~DrawSource() = default;
};

}  // namespace Engine
