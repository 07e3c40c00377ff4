#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/device.h"

namespace Engine {

/// Each is one metre across, about the origin. The quad lies in x and y and is seen from -z;
/// the last two triangles of the cube are its bottom.
enum class PrimitiveShape { None = 0, Quad = 1, Cube = 2, Sphere = 3 };

struct BoneWeights {
    std::array<std::uint16_t, 4> bones{};
    Vector4 weights{1, 0, 0, 0};  ///< They add up to 1.
};

struct BlendShape {
    /// How one vertex differs at full weight.
    struct Offset {
        std::uint32_t vertex = 0;
        Vector3 position{};
        Vector3 normal{};
    };

    std::string name;
    std::vector<Offset> offsets;
};

/// What makes a mesh bend.
struct Deformation {
    std::vector<Matrix4> bindPoses;    ///< From the mesh's space into each bone's.
    std::vector<BoneWeights> weights;  ///< One for each vertex, or none.
    std::vector<BlendShape> blendShapes;
};

/// Triangles, in parts that each take one material. A mesh may be rewritten every frame; that allocates nothing while
/// it does not grow.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(PrimitiveShape shape);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    /// Ask anew for each change: the call is what marks the mesh as changed.
    std::vector<Vertex>& EditVertices();
    std::vector<std::uint32_t>& EditIndices();
    void Clear();
    /// Corners in the order lower left, upper left, upper right, lower right.
    void AddQuad(const std::array<Vertex, 4>& corners);

    /// Without parts set, all indices are one part.
    int PartCount() const { return std::max<int>(parts.size(), 1); }
    IndexRange PartRange(int part) const;
    void SetParts(std::vector<IndexRange> ranges) { parts = std::move(ranges); }

    const Bounds& GetBounds() const;

    const Deformation& GetDeformation() const { return deformation; }
    void SetDeformation(Deformation value) { deformation = std::move(value); }
    int BlendShapeCount() const { return static_cast<int>(deformation.blendShapes.size()); }
    /// -1 when there is none of that name.
    int GetBlendShapeIndex(std::string_view name) const;

    /// For the renderer: the back end's copy, brought up to date.
    Gpu::Mesh& OnDevice(Gpu::Device& device);
    /// For outlines: a copy in which the vertices at one place share a normal, so that it can swell without cracks.
    Mesh& Welded();

private:
    void MakePrimitive();

    PrimitiveShape primitive = PrimitiveShape::None;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<IndexRange> parts;
    Deformation deformation;

    mutable std::optional<Bounds> bounds;
    std::unique_ptr<Gpu::Mesh> uploaded;
    bool areVerticesStale = true;
    bool areIndicesStale = true;

    AssetRef<Mesh> welded;
    std::vector<std::uint32_t> weldTargets;  ///< For each vertex, the first one at its place.
    bool isWeldedStale = true;
};

}  // namespace Engine
