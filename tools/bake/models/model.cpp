/*
 * Builds a model in an order its steps depend on: the skeleton, then the meshes one after another,
 * then the clips. Bones and meshes are checked as they are made, and a fault ends the build
 * through `Fail`. The meshes share one `PartBuilder`, so a part named in one mesh can be referred
 * to by later ones.
 */
#include "tools/bake/models/model.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/models/clip_builder.h"
#include "tools/bake/models/part_builder.h"

namespace Bake::Models {
namespace {

void AddBone(Skeleton& skeleton, const std::string& name, const Node& node, bool mirrored) {
    node.AllowKeys({"parent", "at", "rotate"});
    Bone bone{.name = name, .rest = {node["at"].AsVector3(), Rotation(ValueOr(node, "rotate", vec3(0)))}};
    if (const Node* parent = node.Find("parent")) {
        // Looks only among the bones added so far, so a parent's index is lower than its child's.
        bone.parent = skeleton.Find(mirrored ? OtherSide(parent->AsString()) : parent->AsString());
        if (bone.parent < 0) parent->Fail(fmt::format("no earlier bone is named '{}'", parent->AsString()));
    }
    if (mirrored) {
        // The mirror image in x: (0.2, 1, 0) becomes (-0.2, 1, 0), and a turn about x stays while
        // turns about y and z reverse.
        bone.rest.position.x *= -1;
        bone.rest.rotation.y *= -1;
        bone.rest.rotation.z *= -1;
    }
    skeleton.bones.push_back(std::move(bone));
}

Skeleton ReadSkeleton(const Node& bones) {
    Skeleton skeleton;
    for (const auto& [name, bone] : bones.Entries()) {
        AddBone(skeleton, name, bone, false);
        // Added right after its original, so that later bones find a parent on either side. A bone
        // described on both sides is not mirrored.
        if (!bones.Find(OtherSide(name))) AddBone(skeleton, OtherSide(name), bone, true);
    }
    return skeleton;
}

Mesh BuildMesh(const std::string& name, const Node& node, PartBuilder& builder) {
    Node part = node;
    // `KindOf` fails on keys it does not know, so those that concern only the mesh are taken off a
    // copy.
    for (const char* key : {"parent", "shapes", "uvs"}) part.Remove(key);

    Mesh mesh{.name = name, .parent = ValueOr(node, "parent", std::string()), .hasUvs = ValueOr(node, "uvs", false)};
    for (const Node& shape : Optional(node, "shapes").Items())
        mesh.shapes.push_back({shape.AsString(), builder.Build(part, shape.AsString())});
    // Built last, so that decals of later meshes lie on the parts as they are at rest.
    mesh.surface = builder.Build(part);

    if (mesh.surface.empty()) node.Fail("the mesh has no triangles");
    for (const BlendShape& shape : mesh.shapes)
        if (shape.surface.size() != mesh.surface.size())
            node["shapes"].Fail(fmt::format("'{}' changes the number of points", shape.name));
    // `IsSkinned` looks at the first triangle alone, so this compares each triangle with the
    // first.
    if (std::ranges::any_of(mesh.surface, [&](const Triangle& each) { return !each.binding == mesh.IsSkinned(); }))
        node.Fail("some parts of the mesh have bones and some have none");
    return mesh;
}

}  // namespace

Model BuildModel(std::string name, const Description& description) {
    Model model{.name = std::move(name), .skeleton = ReadSkeleton(description.Section("bones"))};
    if (const Node scale = description.Section("scale"); !scale.IsNull()) model.scale = scale.AsFloat();

    PartBuilder builder(description, model.skeleton);
    const Node meshes = description.Section("meshes");
    for (const auto& [meshName, mesh] : meshes.Entries()) model.meshes.push_back(BuildMesh(meshName, mesh, builder));
    model.clips = BuildClips(description, model);
    return model;
}

}  // namespace Bake::Models
