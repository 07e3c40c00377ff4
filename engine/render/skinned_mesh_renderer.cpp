/*
 * Poses a private copy of a shared mesh on the processor each time its shape is built. Every pass
 * starts from the shared vertices, adds the blend shapes and then applies the bones. That order
 * matters, as the blend shape offsets are in the mesh's own space, while the bones carry the
 * vertices into world space.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/assets/fields.h"

namespace Engine {

void SkinnedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("mesh", mesh);
    fields("bones", bones);
    fields("blendShapeWeights", blendShapeWeights);
}

void SkinnedMeshRenderer::OnFieldsChanged() {
    Renderer::OnFieldsChanged();
    // Keeps one weight for each blend shape, which `FindAnimatedValue` relies on when it indexes
    // by shape. Missing weights become 0 and surplus ones are dropped.
    blendShapeWeights.resize(mesh ? mesh->BlendShapeCount() : 0);
}

std::span<float> SkinnedMeshRenderer::FindAnimatedValue(std::string_view name) {
    constexpr std::string_view Prefix = "blendShape.";
    if (!name.starts_with(Prefix)) return Renderer::FindAnimatedValue(name);
    const int index = mesh ? mesh->GetBlendShapeIndex(name.substr(Prefix.size())) : -1;
    return index < 0 ? std::span<float>() : std::span(&blendShapeWeights.at(index), 1);
}

void SkinnedMeshRenderer::SetSharedMesh(AssetRef<Mesh> value) {
    mesh = std::move(value);
    // The posed copy holds the former mesh's indices and parts, so `BuildShape` has to make a new
    // one.
    posed = nullptr;
    blendShapeWeights.assign(mesh ? mesh->BlendShapeCount() : 0, 0);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendShapeWeights) ? blendShapeWeights[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index >= 0 && index < std::ssize(blendShapeWeights)) blendShapeWeights[index] = weight;
}

Renderer::Shape SkinnedMeshRenderer::BuildShape() {
    if (!mesh) return {};
    // Indices and parts do not depend on the pose, so they are copied once and kept for later
    // frames.
    if (!posed) {
        posed = MakeAsset<Mesh>();
        posed->EditIndices() = mesh->Indices();
        std::vector<IndexRange> parts;
        for (int part = 0; part < mesh->PartCount(); ++part) parts.push_back(mesh->PartRange(part));
        posed->SetParts(std::move(parts));
    }
    // Starts again from the unposed vertices, or the offsets would pile up from one call to the
    // next.
    std::vector<Vertex>& vertices = posed->EditVertices() = mesh->Vertices();
    ApplyBlendShapes(vertices);
    const bool hasBones = !bones.empty() && !mesh->GetDeformation().weights.empty();
    if (hasBones) ApplyBones(vertices);
    // Vertices moved by bones are already in world space, and applying this object's transform as
    // well would move them twice.
    return {.mesh = posed.Get(),
            .matrix = hasBones ? Matrix4(1) : GetTransform()->LocalToWorld(),
            .castsWhenTransparent = true};
}

void SkinnedMeshRenderer::ApplyBlendShapes(std::span<Vertex> vertices) const {
    for (int i = 0; i < mesh->BlendShapeCount(); ++i) {
        // A weight of 50 becomes 0.5, so an offset of 0.2 moves the vertex by 0.1.
        const float weight = GetBlendShapeWeight(i) / 100;
        if (weight == 0) continue;
        for (const BlendShape::Offset& offset : mesh->GetDeformation().blendShapes[i].offsets) {
            vertices[offset.vertex].position += offset.position * weight;
            vertices[offset.vertex].normal += offset.normal * weight;
        }
    }
}

void SkinnedMeshRenderer::ApplyBones(std::span<Vertex> vertices) {
    const Deformation& deformation = mesh->GetDeformation();
    // Bind poses whose bone is empty or beyond the end of the list keep this object's own matrix,
    // so their vertices follow it rigidly.
    boneMatrices.assign(deformation.bindPoses.size(), GetTransform()->LocalToWorld());
    for (std::size_t i = 0; i < std::min(boneMatrices.size(), bones.size()); ++i)
        if (bones[i]) boneMatrices[i] = bones[i]->LocalToWorld() * deformation.bindPoses[i];

    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The fourth component lets a matrix's translation act on positions (1) and keeps it out
        // of normals (0).
        const Vector4 position(vertices[i].position, 1), normal(vertices[i].normal, 0);
        Vector4 movedPosition{}, movedNormal{};
        for (int influence = 0; influence < 4; ++influence) {
            const float weight = deformation.weights[i].weights[influence];
            if (weight == 0) continue;
            const Matrix4& matrix = boneMatrices[deformation.weights[i].bones[influence]];
            // Blends the places each bone would give: x of 2 at weight 0.75 and 6 at 0.25 make 1.5
            // + 1.5 = 3. The weights should add up to 1, as a smaller sum pulls the vertex towards
            // the world origin.
            movedPosition += matrix * position * weight;
            movedNormal += matrix * normal * weight;
        }
        vertices[i].position = movedPosition;
        vertices[i].normal = movedNormal;
    }
}

}  // namespace Engine
