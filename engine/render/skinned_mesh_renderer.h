#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh bent by its blend shapes and bones. With bones, they alone place it.
class SkinnedMeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    /// "blendShape.Name" is that shape's weight.
    std::span<float> FindAnimatedValue(std::string_view name) override;

    const AssetRef<Mesh>& SharedMesh() const { return mesh; }
    /// All weights return to 0. Not for a renderer whose blend shapes an animator has bound.
    void SetSharedMesh(AssetRef<Mesh> value);
    const std::vector<Ref<Transform>>& Bones() const { return bones; }

    /// From 0 to 100. An index that the mesh lacks reads as 0 and is not written.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

private:
    Shape BuildShape() override;
    void ApplyBlendShapes(std::span<Vertex> vertices) const;
    void ApplyBones(std::span<Vertex> vertices);

    AssetRef<Mesh> mesh;
    std::vector<Ref<Transform>> bones;
    std::vector<float> blendShapeWeights;
    std::vector<Matrix4> boneMatrices;
    AssetRef<Mesh> posed;
};

}  // namespace Engine
