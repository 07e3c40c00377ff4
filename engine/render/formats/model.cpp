/*
 * Turns a parsed glTF file into a tree of nodes that a template can be built from, plus a table of
 * meshes and clips found by name. The importer's constructor first gives each node of the scene a
 * path, then describing the scene builds the meshes, and only then are clips read, because a
 * clip's weights need the blend shapes of the mesh on their node. Everything is mirrored in x on
 * the way: positions, rotations, bind poses, offsets and the order of triangle corners must all
 * agree, or a model comes out torn or inside out. Bad indices surface as exceptions that the Model
 * constructor rewords.
 */
#include "engine/render/formats/model.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/animation/animation_clip.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/render/formats/gltf_file.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

// Stands in for each primitive that has no material of its own.
constexpr const char* DefaultMaterial = "Materials/Lit";

Vector3 Mirrored(Vector3 vector) {
    return {-vector.x, vector.y, vector.z};
}

// A mirror in x keeps turns about x and reverses those about y and z. A quarter turn about y, (0,
// 0.707, 0, 0.707) in xyzw order, becomes (0, -0.707, 0, 0.707).
Quaternion MirroredRotation(Vector4 xyzw) {
    return glm::normalize(Quaternion(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z));
}

// The flip is its own inverse, so the result does to mirrored points what the matrix did to the
// original ones. The first row and the first column change sign, and their shared entry changes
// twice and so stays.
Matrix4 Mirrored(const Matrix4& matrix) {
    Matrix4 flip(1);
    flip[0][0] = -1;
    return flip * matrix * flip;
}

// Numbers that the file leaves out keep their value from `vector`, so an empty list yields the
// default whole, and numbers past the fourth are ignored.
Vector4 ToVector4(const std::vector<double>& numbers, Vector4 vector) {
    for (int i = 0; i < std::min<int>(numbers.size(), 4); ++i) vector[i] = static_cast<float>(numbers[i]);
    return vector;
}

Node ToNode(Vector3 vector) {
    return Node::Numbers({vector.x, vector.y, vector.z});
}

void DescribePose(const tinygltf::Node& source, Node& object) {
    Vector3 position = Mirrored(ToVector4(source.translation, Vector4(0)));
    Quaternion rotation = MirroredRotation(ToVector4(source.rotation, {0, 0, 0, 1}));
    Vector3 scale = ToVector4(source.scale, Vector4(1));
    // A full matrix replaces the three separate values and has to be split up, as the description
    // holds only position, rotation and scale.
    if (source.matrix.size() == 16) {
        const Matrix4 matrix = Mirrored(Matrix4(glm::make_mat4(source.matrix.data())));
        position = matrix[3];
        rotation = LookRotation(matrix[2], matrix[1]);
        // Each column is turned back by the rotation and read along its own axis, which keeps the
        // sign that a length would lose. With no rotation, an x column of (-2, 0, 0) gives a scale
        // of -2. Shear has no place in the result and is dropped.
        for (int axis = 0; axis < 3; ++axis) scale[axis] = (glm::conjugate(rotation) * Vector3(matrix[axis]))[axis];
    }
    object.Set("position", ToNode(position));
    object.Set("rotation", ToNode(EulerAngles(rotation)));
    object.Set("scale", ToNode(scale));
}

class Importer {
public:
    using Parts = std::map<std::string, AssetRef<Asset>, std::less<>>;

    // All paths are made before any node is described, since a skin may name joints that come
    // later in the tree than its mesh. `parts` belongs to the caller and is filled in place.
    Importer(const AssetFile& file, Parts& parts) : gltf(file.bytes), path(file.path), parts(parts) {
        nodePaths.resize(gltf->nodes.size());
        meshOfNode.resize(gltf->nodes.size());
        for (const int node : Roots()) NameNodes(node, "");
    }

    Node DescribeScene() {
        Node root = Node::Map();
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path becomes
        // the name.
        root.Set("name", Node::Scalar(path.substr(path.rfind('/') + 1)));
        root.Set("children", DescribeNodes(Roots()));
        return root;
    }

    /// After the scene. A clip takes its name from any mesh that has the same.
    void ImportClips() {
        for (const tinygltf::Animation& animation : gltf->animations) {
            const AssetRef<AnimationClip> clip = MakeAsset<AnimationClip>();
            clip->SetName(animation.name);
            const tinygltf::Value& extras = animation.extras;
            // The flag counts only when it is really a boolean; a number or a string leaves the
            // clip not looping.
            clip->SetLooping(extras.Has("loop") && extras.Get("loop").IsBool() && extras.Get("loop").Get<bool>());
            for (const tinygltf::AnimationChannel& channel : animation.channels)
                ImportChannel(*clip, channel, animation.samplers.at(channel.sampler));
            parts[animation.name] = clip;
        }
    }

private:
    // A file that names no default scene holds -1 here and gets its first scene. A file without
    // scenes makes at() throw.
    const std::vector<int>& Roots() const { return gltf->scenes.at(std::max(gltf->defaultScene, 0)).nodes; }

    // The result is never empty, which NameNodes relies on to tell visited nodes from others. An
    // unnamed node 7 becomes "Node7".
    std::string NameOf(int node) const {
        const std::string& name = gltf->nodes.at(node).name;
        return name.empty() ? "Node" + std::to_string(node) : name;
    }

    // Fills in paths such as "Hips/Spine" from the root down. A path that is already set means
    // that the node was reached before, so shared children and cycles both end here instead of
    // recursing forever.
    void NameNodes(int node, const std::string& prefix) {
        if (!nodePaths.at(node).empty()) throw std::runtime_error("a node has two parents");
        nodePaths[node] = prefix + NameOf(node);
        for (const int child : gltf->nodes[node].children) NameNodes(child, nodePaths[node] + '/');
    }

    // Indexes nodes without a check and recurses without a limit of its own: NameNodes has already
    // walked the same tree and rejected bad indices and cycles.
    Node DescribeNodes(const std::vector<int>& nodes) {
        Node list = Node::List();
        for (const int index : nodes) {
            const tinygltf::Node& node = gltf->nodes[index];
            Node object = Node::Map();
            object.Set("name", Node::Scalar(NameOf(index)));
            DescribePose(node, object);
            if (node.mesh >= 0) object.Set("components", DescribeRenderer(index));
            if (!node.children.empty()) object.Set("children", DescribeNodes(node.children));
            list.EditItems().push_back(std::move(object));
        }
        return list;
    }

    // Builds a mesh for each node that shows one, even when nodes share a glTF mesh, because the
    // skin belongs to the node and decides the bone weights and bind poses.
    Node DescribeRenderer(int index) {
        const tinygltf::Node& node = gltf->nodes[index];
        const tinygltf::Mesh& source = gltf->meshes.at(node.mesh);
        const tinygltf::Skin* skin = node.skin >= 0 ? &gltf->skins.at(node.skin) : nullptr;
        // Kept by node as well, so that ImportChannel can look up the blend shapes that a weights
        // channel drives.
        const AssetRef<Mesh> mesh = meshOfNode[index] = ImportMesh(source, skin);
        const std::string part = "mesh" + std::to_string(index);
        parts[part] = mesh;
        // The numbered part is unique to the node, while a mesh name may recur; the first mesh to
        // claim a name keeps it.
        if (!source.name.empty()) parts.try_emplace(source.name, mesh);

        Node renderer = Node::Map(), materials = Node::List(), bones = Node::List();
        renderer.Set("mesh", Node::Scalar(path + '#' + part));
        for (const tinygltf::Primitive& primitive : source.primitives) {
            const bool hasMaterial = primitive.material >= 0;
            // One material for each primitive, in the order in which ImportMesh makes the index
            // ranges, so that the two lists match by position.
            materials.EditItems().push_back(
                Node::Scalar(hasMaterial ? gltf->materials.at(primitive.material).name : DefaultMaterial));
            // One primitive with these coordinates sets both values for the whole renderer.
            if (!primitive.attributes.contains("TEXCOORD_1")) continue;
            renderer.Set("lightmapIndex", Node::Number(0));
            renderer.Set("shadowCastingMode", Node::Scalar("Off"));
        }
        renderer.Set("materials", std::move(materials));
        if (skin) {
            // The order of the joints must be kept: vertex weights and bind poses refer to bones
            // by their position in this list.
            for (const int joint : skin->joints) bones.EditItems().push_back(Node::Scalar(nodePaths.at(joint)));
            renderer.Set("bones", std::move(bones));
        }
        Node components = Node::Map();
        // Blend shapes need the skinned renderer even when there are no bones.
        components.Set(skin || mesh->BlendShapeCount() > 0 ? "SkinnedMeshRenderer" : "MeshRenderer",
                       std::move(renderer));
        return components;
    }

    // Joins all primitives into one vertex list and one index list, with an index range for each.
    // Bind poses come first because AddWeights checks joint numbers against their count.
    AssetRef<Mesh> ImportMesh(const tinygltf::Mesh& source, const tinygltf::Skin* skin) const {
        const AssetRef<Mesh> mesh = MakeAsset<Mesh>();
        mesh->SetName(source.name);
        Deformation deformation;
        if (skin) deformation.bindPoses = BindPoses(*skin);
        std::vector<IndexRange> ranges;
        for (const tinygltf::Primitive& primitive : source.primitives) {
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw std::runtime_error("only triangles can be drawn");
            // `first` is taken before AddVertices appends, so it is where this primitive's
            // vertices begin in the joined list.
            const std::size_t first = mesh->Vertices().size(), count = AddVertices(*mesh, primitive);
            ranges.push_back(AddIndices(*mesh, primitive, first, count));
            if (skin) AddWeights(deformation, primitive, count);
            AddBlendShapes(deformation, primitive, first, count);
        }
        // Names of blend shapes are read from the extras. A shape beyond the end of that list is
        // called by its number: with two names, the third shape is "2".
        const tinygltf::Value names =
            source.extras.Has("targetNames") ? source.extras.Get("targetNames") : tinygltf::Value();
        for (std::size_t i = 0; i < deformation.blendShapes.size(); ++i) {
            const int index = static_cast<int>(i);
            deformation.blendShapes[i].name =
                i < names.ArrayLen() ? names.Get(index).Get<std::string>() : std::to_string(i);
        }
        mesh->SetParts(std::move(ranges));
        mesh->SetDeformation(std::move(deformation));
        return mesh;
    }

    std::vector<Matrix4> BindPoses(const tinygltf::Skin& skin) const {
        std::vector<Matrix4> poses(skin.joints.size(), Matrix4(1));
        // A skin without matrices has identity bind poses, as glTF lays down.
        if (skin.inverseBindMatrices < 0) return poses;
        const std::vector<float> numbers = gltf.Numbers(skin.inverseBindMatrices);
        // Sixteen numbers are needed for each joint, so two joints need 32. Extra matrices are
        // ignored.
        if (numbers.size() < poses.size() * 16) throw std::runtime_error("a skin lacks bind poses");
        for (std::size_t i = 0; i < poses.size(); ++i) poses[i] = Mirrored(glm::make_mat4(&numbers[i * 16]));
        return poses;
    }

    /// `count` values, all of them `otherwise` when there is no such attribute.
    std::vector<Vector4> Attribute(const std::map<std::string, int>& attributes, const std::string& name,
                                   std::size_t count, Vector4 otherwise = Vector4(0)) const {
        // The size check lets callers index every result up to `count`. `otherwise` also completes
        // short elements: a colour of three numbers gets an alpha of 1 from its default.
        const auto found = attributes.find(name);
        if (found == attributes.end()) return std::vector(count, otherwise);
        std::vector<Vector4> values = gltf.Vectors(found->second, otherwise);
        if (values.size() != count) throw std::runtime_error(name + " does not match the vertices");
        return values;
    }

    std::size_t AddVertices(Mesh& mesh, const tinygltf::Primitive& primitive) const {
        const auto& attributes = primitive.attributes;
        // Positions are the one attribute that must exist, and their number sets the count that
        // the others have to match.
        const auto positions = gltf.Vectors(attributes.at("POSITION"));
        const std::size_t count = positions.size();
        const auto normals = Attribute(attributes, "NORMAL", count, {0, 1, 0, 0});
        const auto colors = Attribute(attributes, "COLOR_0", count, Vector4(1));
        const auto uvs = Attribute(attributes, "TEXCOORD_0", count), uv2s = Attribute(attributes, "TEXCOORD_1", count);
        // Texture coordinates are turned upside down, since glTF measures v from the top: 0.25
        // becomes 0.75.
        for (std::size_t i = 0; i < count; ++i) {
            mesh.EditVertices().push_back({Mirrored(positions[i]),
                                           Mirrored(normals[i]),
                                           Color32::From({colors[i].r, colors[i].g, colors[i].b, colors[i].a}),
                                           {uvs[i].x, 1 - uvs[i].y},
                                           {uv2s[i].x, 1 - uv2s[i].y}});
        }
        return count;
    }

    IndexRange AddIndices(Mesh& mesh, const tinygltf::Primitive& primitive, std::size_t first,
                          std::size_t count) const {
        const bool isIndexed = primitive.indices >= 0;
        const std::vector<float> listed = isIndexed ? gltf.Numbers(primitive.indices) : std::vector<float>();
        std::vector<std::uint32_t>& indices = mesh.EditIndices();
        // Rounds down to whole triangles, so eight indices give a count of 6. Without an index
        // list, the vertices are taken in order.
        const IndexRange range{static_cast<int>(indices.size()),
                               static_cast<int>((isIndexed ? listed.size() : count) / 3 * 3)};
        for (int triangle = 0; triangle < range.count; triangle += 3) {
            // Mirroring turns every triangle over.
            for (const int corner : {triangle, triangle + 2, triangle + 1}) {
                // Corners 0, 1, 2 are stored as 0, 2, 1. Indices count from the primitive's own
                // first vertex, so with `first` at 100 they end up as 100, 102, 101.
                const float index = isIndexed ? listed[corner] : static_cast<float>(corner);
                // Written as a negated condition so that NaN is refused too.
                if (!(index >= 0 && index < static_cast<float>(count)))
                    throw std::runtime_error("an index names no vertex");
                indices.push_back(static_cast<std::uint32_t>(first) + static_cast<std::uint32_t>(index));
            }
        }
        return range;
    }

    // Adds one entry for each vertex, which keeps the weights parallel to the mesh's vertices over
    // all primitives. A vertex without attributes hangs wholly on bone 0.
    void AddWeights(Deformation& deformation, const tinygltf::Primitive& primitive, std::size_t count) const {
        const auto joints = Attribute(primitive.attributes, "JOINTS_0", count);
        const auto weights = Attribute(primitive.attributes, "WEIGHTS_0", count, {1, 0, 0, 0});
        for (std::size_t i = 0; i < count; ++i) {
            BoneWeights& vertex = deformation.weights.emplace_back();
            // Weights are scaled to a sum of 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A sum
            // of zero cannot be divided by, so such a vertex keeps the defaults of BoneWeights.
            if (const float sum = glm::dot(weights[i], Vector4(1)); sum > 0) vertex.weights = weights[i] / sum;
            for (int k = 0; k < 4; ++k) {
                // All four joints are checked, including those whose weight is zero, because each
                // is stored.
                if (!(joints[i][k] >= 0 && joints[i][k] < static_cast<float>(deformation.bindPoses.size())))
                    throw std::runtime_error("a vertex names no bone");
                vertex.bones[k] = static_cast<std::uint16_t>(joints[i][k]);
            }
        }
    }

    void AddBlendShapes(Deformation& deformation, const tinygltf::Primitive& primitive, std::size_t first,
                        std::size_t count) const {
        std::vector<BlendShape>& shapes = deformation.blendShapes;
        // Primitives share shapes by position and may have different numbers of them, so the list
        // only ever grows.
        shapes.resize(std::max(shapes.size(), primitive.targets.size()));
        for (std::size_t shape = 0; shape < primitive.targets.size(); ++shape) {
            const auto positions = Attribute(primitive.targets[shape], "POSITION", count);
            const auto normals = Attribute(primitive.targets[shape], "NORMAL", count);
            // Only vertices that a shape moves or whose normal it changes are stored, each under
            // its index in the joined mesh.
            for (std::size_t i = 0; i < count; ++i)
                if (positions[i] != Vector4(0) || normals[i] != Vector4(0))
                    shapes[shape].offsets.push_back(
                        {static_cast<std::uint32_t>(first + i), Mirrored(positions[i]), Mirrored(normals[i])});
        }
    }

    void ImportChannel(AnimationClip& clip, const tinygltf::AnimationChannel& channel,
                       const tinygltf::AnimationSampler& sampler) const {
        // This checked lookup also covers the unchecked one in meshOfNode, as both lists have one
        // entry for each node.
        const std::string& target = nodePaths.at(channel.target_node);
        const std::string& kind = channel.target_path;
        const AssetRef<Mesh>& mesh = meshOfNode[channel.target_node];
        const std::vector<float> times = gltf.Numbers(sampler.input), numbers = gltf.Numbers(sampler.output);
        // A key holds one number for each blend shape, four for a rotation and three for anything
        // else.
        const std::size_t width = kind == "weights" ? (mesh ? mesh->BlendShapeCount() : 0) : kind == "rotation" ? 4 : 3;
        // A spline's keys lie between their two tangents; they are joined by straight lines here.
        const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        // Ten spline keys of a rotation need 10 * 3 * 4 = 120 numbers. Equal times are accepted;
        // times that go backwards are not.
        if (times.empty() || !std::ranges::is_sorted(times) || numbers.size() != times.size() * perKey * width)
            throw std::runtime_error("a clip's keys do not match its times");
        const auto keys = [&](auto convert) {
            std::vector<decltype(convert(numbers.data()))> values;
            // `perKey / 2` is 1 for a spline, which skips the incoming tangent, and 0 otherwise.
            // Key 2 of a spline translation starts at (2 * 3 + 1) * 3 = 21.
            for (std::size_t key = 0; key < times.size(); ++key)
                values.push_back(convert(&numbers[(key * perKey + perKey / 2) * width]));
            return values;
        };

        const bool isStepped = sampler.interpolation == "STEP";
        if (kind == "translation") {
            clip.AddPosition(target, times, keys([](const float* at) { return Mirrored(glm::make_vec3(at)); }),
                             isStepped);
        } else if (kind == "rotation") {
            clip.AddRotation(target, times, keys([](const float* at) { return MirroredRotation(glm::make_vec4(at)); }),
                             isStepped);
        } else if (kind == "scale") {
            // Scale is not mirrored, since a flip on both sides leaves a diagonal matrix as it
            // was.
            clip.AddScale(target, times, keys([](const float* at) { return glm::make_vec3(at); }), isStepped);
        } else if (kind == "weights") {
            // Each shape gets a track of its own, with weights as percentages: 0.5 becomes 50.
            for (std::size_t shape = 0; shape < width; ++shape) {
                const std::vector<float> weights = keys([&](const float* at) { return at[shape] * 100; });
                // A shape that the clip never raises is left to blinking, lip sync and the other layers.
                if (std::ranges::all_of(weights, [](float weight) { return weight == 0; })) continue;
                clip.AddFloat(target, "blendShape." + mesh->GetDeformation().blendShapes[shape].name, times, weights,
                              isStepped);
            }
        }
        // The times are sorted, so the last is the greatest, and the clip lasts as long as its
        // longest channel.
        clip.SetLength(std::max(clip.Length(), times.back()));
    }

    GltfFile gltf;
    std::string path;
    Parts& parts;
    // By node index; a node outside the imported scene keeps an empty path.
    std::vector<std::string> nodePaths;
    // By node index; null for a node without a mesh, and for all nodes until the scene has been
    // described.
    std::vector<AssetRef<Mesh>> meshOfNode;
};

}  // namespace

Model::Model(const AssetFile& file) {
    try {
        // The importer and the parsed file live only inside this block; what remains is the
        // description and the parts.
        Importer importer(file, parts);
        description = importer.DescribeScene();
        // Clips come last because they need the meshes, and because a clip is meant to replace a
        // mesh of the same name.
        importer.ImportClips();
    } catch (const std::out_of_range&) {
        throw ContentError(file.fileName + ": the model refers to something that it lacks");
    } catch (const std::runtime_error& error) {
        throw ContentError(file.fileName + ": " + error.what());
    }
}

// An empty name asks for the template of the whole model. An unknown name gives null instead of an
// exception.
AssetRef<Asset> Model::Part(std::string_view name) {
    if (name.empty()) {
        // The template is held weakly: callers share one for as long as somebody keeps it, and
        // after that a new one is made from the description.
        AssetRef<Asset> whole = wholeTemplate.lock();
        if (!whole) {
            // The chain assigns from right to left, so the strong pointer owns the new template
            // before the weak one observes it.
            wholeTemplate = whole = MakeAsset<Template>(description, ShareAsset(*this));
            whole->SetName(Name());
        }
        return whole;
    }
    const auto found = parts.find(name);
    // A part keeps the whole model loaded, so that the next part is not read from the file again.
    return found == parts.end() ? nullptr : std::shared_ptr<Asset>(shared_from_this(), found->second.Get());
}

}  // namespace Engine
