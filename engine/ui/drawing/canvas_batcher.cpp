/*
 * Gathers the graphics of a canvas into one mesh with as few batches as the drawing order allows.
 * Begin empties the buffers, Add culls, clips and appends one graphic at a time, and End joins the
 * index lists and must come last, since only then do the batches have their ranges. Vertices share
 * one buffer, while indices are kept apart for each batch, so a later graphic can still join an
 * earlier batch.
 */
#include "engine/ui/drawing/canvas_batcher.h"

#include "engine/render/texture.h"

namespace Engine {
namespace {

/// The inverse of what `matrix` does to x and y.
std::optional<Matrix4> InvertFlat(const Matrix4& matrix) {
    const glm::mat2 linear(matrix);
    // A graphic squashed to a line or point has no inverse; isnormal also rejects infinity and
    // NaN.
    if (!std::isnormal(glm::determinant(linear))) return std::nullopt;
    const glm::mat2 inverse = glm::inverse(linear);
    Matrix4 result(inverse);
    // Undoing p -> Lp + t takes the inverse of L and the offset -inverse(L) * t.
    result[3] = Vector4(inverse * -Vector2(matrix[3]), 0, 1);
    return result;
}

}  // namespace

Rect TransformBounds(const Matrix4& matrix, const Rect& rect) {
    const Vector2 centre = matrix * Vector4(rect.Center(), 0, 1);
    // Half the sum of both transformed sides, taken as absolute values, reaches the outermost
    // corner. A 2x2 square turned by 45 degrees reaches about 1.41 each way.
    const Vector2 reach =
        (glm::abs(Vector2(matrix[0]) * rect.width) + glm::abs(Vector2(matrix[1]) * rect.height)) * 0.5f;
    return RectBetween(centre - reach, centre + reach);
}

void CanvasBatcher::Begin(std::optional<Rect> visibleArea) {
    visible = visibleArea;
    mesh->EditVertices().clear();
    batches.clear();
    // The lists are emptied one by one, not dropped, so their memory serves the next round.
    for (std::vector<std::uint32_t>& indices : batchIndices) indices.clear();
}

void CanvasBatcher::Add(const GraphicMesh& graphic, const Placement& placement) {
    if (graphic.patches.empty()) return;
    Rect bounds = TransformBounds(placement.toRoot, graphic.bounds);
    if (visible && !Overlap(bounds, *visible)) return;

    std::optional<Rect> localClip;
    if (placement.clip) {
        const std::optional<Matrix4> toLocal = InvertFlat(placement.toRoot);
        if (!toLocal || !Overlap(bounds, *placement.clip)) return;
        bounds = Intersection(bounds, *placement.clip);
        // Patches are cut in the graphic's own space, so the clip, given in the root's, is brought
        // back there.
        localClip = TransformBounds(*toLocal, *placement.clip);
    }

    Paint paint = graphic.paint;
    paint.isInFront |= placement.isInFront;
    const std::size_t batch = FindBatch(paint, placement.sorter, bounds);
    const FieldInk& ink = graphic.ink;
    // All outlines come before all faces, or a letter's outline would cover its neighbour. Squaring the alpha keeps
    // the outline from showing through a fading face.
    if (ink.outlineColor.a > 0) {
        const float alpha = Clamp01(placement.color.a);
        Emit(graphic, placement.toRoot, localClip, ink.outlineColor.WithAlpha(ink.outlineColor.a * alpha * alpha),
             ink.outlineEdge, batch);
    }
    Emit(graphic, placement.toRoot, localClip, placement.color, ink.faceEdge, batch);
}

void CanvasBatcher::End() {
    std::vector<std::uint32_t>& indices = mesh->EditIndices();
    indices.clear();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        // A range is a start and a count: batches with 6 and 12 indices get {0, 6} and {6, 12}.
        batches[i].range = {static_cast<int>(indices.size()), static_cast<int>(batchIndices[i].size())};
        indices.insert(indices.end(), batchIndices[i].begin(), batchIndices[i].end());
    }
}

std::size_t CanvasBatcher::FindBatch(const Paint& paint, Canvas* sorter, const Rect& bounds) {
    // A graphic may join an earlier batch as long as it touches nothing that is drawn in between.
    for (std::size_t i = batches.size(); i-- > 0;) {
        Batch& batch = batches[i];
        if (batch.paint == paint && batch.sorter == sorter) {
            batch.bounds = Union(batch.bounds, bounds);
            return i;
        }
        // Joining a batch before this one would draw the graphic beneath something it should
        // cover.
        if (Overlap(batch.bounds, bounds)) break;
    }
    batches.push_back({paint, sorter, bounds, {}});
    if (batchIndices.size() < batches.size()) batchIndices.emplace_back();
    return batches.size() - 1;
}

void CanvasBatcher::Emit(const GraphicMesh& graphic, const Matrix4& toRoot, const std::optional<Rect>& localClip,
                         Color color, float edge, std::size_t batch) {
    std::vector<Vertex>& vertices = mesh->EditVertices();
    std::vector<std::uint32_t>& indices = batchIndices[batch];
    // The edge travels with the vertices, so an outline and its face can share a batch although
    // their edges differ.
    Vertex vertex{.color = Color32::From(color), .uv2 = {edge, graphic.ink.valuePerTexel}};
    // A distance field's edges are soft, whatever its texture holds.
    const Texture* texture = graphic.paint.texture.Get();
    const bool isOpaque = vertex.color.a == 255 && !graphic.paint.isDistanceField && (!texture || texture->IsOpaque());
    std::optional<std::array<Vector3, 4>>& opaqueArea = batches[batch].opaqueArea;
    // The patch is copied because clipping changes it, and the graphic's own mesh must stay whole.
    for (Patch patch : graphic.patches) {
        if (localClip) patch.Clip(*localClip);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (int i = 0; i < patch.count; ++i) {
            vertex.position = toRoot * Vector4(patch.corners[i].position, 0, 1);
            vertex.uv = patch.corners[i].uv;
            vertices.push_back(vertex);
            // A fan around the first corner: four corners give the triangles 0 1 2 and 0 2 3, and
            // fewer than three give none.
            if (i >= 2) indices.insert(indices.end(), {first, first + i - 1, first + i});
        }
        if (!isOpaque || patch.count != 4) continue;
        const auto areaOf = [](const std::array<Vector3, 4>& corners) {
            // The cross product of the diagonals is twice the area of a flat convex patch, which
            // is enough for comparing sizes.
            return glm::length(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
        };
        const std::array corners{vertices[first].position, vertices[first + 1].position, vertices[first + 2].position,
                                 vertices[first + 3].position};
        // The batch keeps its largest opaque four-cornered patch, whichever of its graphics that
        // came from.
        if (!opaqueArea || areaOf(corners) > areaOf(*opaqueArea)) opaqueArea = corners;
    }
}

}  // namespace Engine
