/*
 * Keeps a triangle mesh on the CPU and derives three things from it on demand: its bounds, the
 * device's copy and a welded copy for outlines. Every change goes through EditVertices or
 * EditIndices, which only mark those results as out of date. GetBounds, OnDevice and Welded then
 * redo just the stale part when next asked. Primitive shapes are built from quads through the same
 * calls, so they need no special treatment later.
 */
#include "engine/render/mesh.h"

#include <map>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

constexpr std::array<Vector2, 4> QuadCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};

/// A unit square that faces -z before it is turned, `depth` from the origin.
void AddFace(Mesh& mesh, Quaternion turn, float depth) {
    std::array<Vertex, 4> corners;
    for (int i = 0; i < 4; ++i) {
        // The corner serves as uv and, less a half, as position: with depth 0.5 and no turn,
        // corner (0, 0) lands at (-0.5, -0.5, -0.5).
        corners[i] = {.position = turn * Vector3(QuadCorners[i] - 0.5f, -depth),
                      .normal = turn * -ForwardAxis,
                      .uv = QuadCorners[i]};
    }
    mesh.AddQuad(corners);
}

void AddSphere(Mesh& mesh) {
    constexpr Vector2 Cells{16, 10};
    for (int row = 0; row < Cells.y; ++row) {
        for (int column = 0; column < Cells.x; ++column) {
            std::array<Vertex, 4> corners;
            for (int i = 0; i < 4; ++i) {
                // Cells share no vertices, so the seam can have u = 1 on one side and u = 0 on the
                // other.
                const Vector2 uv = (Vector2(column, row) + QuadCorners[i]) / Cells;
                const Vector3 normal = Euler(90 - 180 * uv.y, -360 * uv.x, 0) * ForwardAxis;
                corners[i] = {.position = normal * 0.5f, .normal = normal, .uv = uv};
            }
            mesh.AddQuad(corners);
        }
    }
}

}  // namespace

Mesh::Mesh(PrimitiveShape shape) : primitive(shape) {
    MakePrimitive();
}

void Mesh::Describe(Fields& fields) {
    fields("primitive", primitive);
}

// Rebuilds even when the shape is None, so geometry put in by hand is lost here.
void Mesh::OnFieldsChanged() {
    MakePrimitive();
}

void Mesh::MakePrimitive() {
    Clear();
    if (primitive == PrimitiveShape::Quad) AddFace(*this, IdentityRotation, 0);
    if (primitive == PrimitiveShape::Sphere) AddSphere(*this);
    if (primitive == PrimitiveShape::Cube) {
        for (const float yaw : {0, 90, 180, 270}) AddFace(*this, Euler(0, yaw, 0), 0.5f);
        for (const float pitch : {90, -90}) AddFace(*this, Euler(pitch, 0, 0), 0.5f);
    }
}

std::vector<Vertex>& Mesh::EditVertices() {
    areVerticesStale = isWeldedStale = true;
    bounds.reset();
    return vertices;
}

std::vector<std::uint32_t>& Mesh::EditIndices() {
    // The welded copy takes its indices only when it is made, so it has to be made again.
    areIndicesStale = true;
    welded = nullptr;
    return indices;
}

void Mesh::Clear() {
    EditVertices().clear();
    EditIndices().clear();
    parts.clear();
}

void Mesh::AddQuad(const std::array<Vertex, 4>& corners) {
    // Taken before the insert, as it is the index of the first new corner: after 4 vertices, the
    // triangles are 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    EditVertices().insert(vertices.end(), corners.begin(), corners.end());
    EditIndices().insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

IndexRange Mesh::PartRange(int part) const {
    return parts.empty() ? IndexRange{0, static_cast<int>(indices.size())} : parts.at(part);
}

const Bounds& Mesh::GetBounds() const {
    if (!bounds) {
        Bounds box;
        for (const Vertex& vertex : vertices) box.Add(vertex.position);
        bounds = box;
    }
    return *bounds;
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    const auto& shapes = deformation.blendShapes;
    const auto found = std::ranges::find(shapes, name, &BlendShape::name);
    return found == shapes.end() ? -1 : static_cast<int>(found - shapes.begin());
}

Gpu::Mesh& Mesh::OnDevice(Gpu::Device& device) {
    if (!uploaded) uploaded = device.CreateMesh();
    if (std::exchange(areVerticesStale, false)) uploaded->SetVertices(vertices);
    if (std::exchange(areIndicesStale, false)) uploaded->SetIndices(indices);
    return *uploaded;
}

Mesh& Mesh::Welded() {
    // Vertices that move keep their weld groups; only new indices or another vertex count regroup
    // them.
    if (!welded || weldTargets.size() != vertices.size()) {
        welded = MakeAsset<Mesh>();
        welded->EditIndices() = indices;
        weldTargets.clear();
        std::map<std::array<long, 3>, std::uint32_t> firstAt;
        for (const Vertex& vertex : vertices) {
            // Rounding to a ten-thousandth lets 0.5 and 0.50001 both become 5000 and so count as
            // one place.
            const Vector3 place = vertex.position * 1e4f;
            const std::array key{std::lround(place.x), std::lround(place.y), std::lround(place.z)};
            weldTargets.push_back(firstAt.try_emplace(key, weldTargets.size()).first->second);
        }
        isWeldedStale = true;
    }
    if (std::exchange(isWeldedStale, false)) {
        // The first vertex of each group sums the group's normals, then the second loop hands that
        // sum to the others. It is not normalised: three cube faces give a length of about 1.73.
        std::vector<Vertex>& copy = welded->EditVertices() = vertices;
        for (std::size_t i = 0; i < copy.size(); ++i)
            if (weldTargets[i] != i) copy[weldTargets[i]].normal += vertices[i].normal;
        for (std::size_t i = 0; i < copy.size(); ++i) copy[i].normal = copy[weldTargets[i]].normal;
    }
    return *welded;
}

}  // namespace Engine
