#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/mesh.h"
#include "engine/ui/drawing/graphic_mesh.h"

namespace Engine {

class Canvas;

/// Gathers the graphics of one root canvas into one mesh, in as few draws as keep the picture the same.
class CanvasBatcher {
public:
    /// How one graphic appears, in the root canvas's space.
    struct Placement {
        Matrix4 toRoot{1};
        Color color;
        std::optional<Rect> clip;
        Canvas* sorter = nullptr;  ///< The canvas by whose order it is sorted.
        bool isInFront = false;
    };

    struct Batch {
        Paint paint;
        Canvas* sorter = nullptr;
        Rect bounds;
        IndexRange range;
        /// The largest of its quadrilaterals that is drawn opaque, in the root canvas's space: see
        /// `DrawItem::opaqueArea`.
        std::optional<std::array<Vector3, 4>> opaqueArea;
    };

    /// Graphics wholly outside `visibleArea` are left out.
    void Begin(std::optional<Rect> visibleArea);
    /// Call in the order of drawing.
    void Add(const GraphicMesh& graphic, const Placement& placement);
    void End();

    Mesh& GetMesh() { return *mesh; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::size_t FindBatch(const Paint& paint, Canvas* sorter, const Rect& bounds);
    void Emit(const GraphicMesh& graphic, const Matrix4& toRoot, const std::optional<Rect>& localClip, Color color,
              float edge, std::size_t batch);

    AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    std::optional<Rect> visible;
    std::vector<Batch> batches;
    /// For each batch; spare ones stay for their capacity.
    std::vector<std::vector<std::uint32_t>> batchIndices;
};

/// The rectangle round a transformed one, ignoring depth.
Rect TransformBounds(const Matrix4& matrix, const Rect& rect);

}  // namespace Engine
