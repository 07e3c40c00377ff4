/*
 * Turns a complete model into the bytes of a binary glTF file. Writer fills a JSON document and a
 * binary buffer side by side: skeleton nodes first, then meshes with their skins, then clips,
 * which refer to the nodes of both. Glb finally wraps the two in the container's header and
 * chunks. Positions, normals and rotations are mirrored in x on the way out, which is why
 * triangles are written with their corners in reverse order. Equal vertices and equal animation
 * curves are stored once.
 */
#include "tools/bake/models/gltf_writer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <nlohmann/json.hpp>

namespace Bake::Models {
namespace {

using Json = nlohmann::json;
using Floats = std::vector<float>;

constexpr int UnsignedShort = 5123, UnsignedInt = 5125, Float = 5126;
// NoTarget leaves the key out of the buffer view, as suits data that is neither vertices nor
// indices, such as animation curves and skin matrices.
constexpr int NoTarget = 0, VertexTarget = 34962, IndexTarget = 34963;

/// Where each attribute starts in a vertex. The offsets of the blend shapes follow the last.
enum Slot {
    // These offsets must match the order in which VertexOf pushes its values. Each is the previous
    // offset plus that attribute's width: Color starts at 6 and has four floats, so Uv starts at
    // 10. The blend shape with index 2 starts at 22 + 3 * 2 = 28.
    Position = 0,
    Normal = 3,
    Color = 6,
    Uv = 10,
    LightmapUv = 12,
    Joints = 14,
    JointWeights = 18,
    Shapes = 22
};

template <class Vector>
void Push(Floats& floats, Vector vector) {
    for (int i = 0; i < Vector::length(); ++i) floats.push_back(static_cast<float>(vector[i]));
}

vec3 Mirrored(vec3 vector) {
    return {-vector.x, vector.y, vector.z};
}

glm::quat Mirrored(glm::quat rotation) {
    // Mirroring in x keeps turns about x and reverses those about y and z: 90 degrees about y
    // become -90, while 90 about x stay 90.
    return glm::normalize(glm::quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
}

vec4 Xyzw(glm::quat rotation) {
    // glTF stores the real part last, whereas glm's constructor takes it first.
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

template <class Vector>
Floats ToFloats(Vector vector) {
    Floats floats;
    Push(floats, vector);
    return floats;
}

bool IsNear(const Floats& a, const Floats& b, float tolerance) {
    return std::ranges::equal(a, b, [&](float x, float y) { return std::abs(x - y) <= tolerance; });
}

/// The frames to keep so that straight lines between them stay within `tolerance` of all the others.
std::vector<size_t> KeyFrames(const std::vector<Floats>& frames, float tolerance) {
    const auto isStraight = [&](size_t from, size_t to) {
        // Compares each frame in between with the straight line, component by component;
        // neighbouring frames have none between them and pass.
        for (size_t frame = from + 1; frame < to; ++frame) {
            const float t = static_cast<float>(frame - from) / static_cast<float>(to - from);
            for (size_t i = 0; i < frames[frame].size(); ++i)
                if (std::abs(glm::mix(frames[from][i], frames[to][i], t) - frames[frame][i]) > tolerance) return false;
        }
        return true;
    };
    std::vector<size_t> kept{0};
    // Stretches the line from the last kept frame as far as it holds; when it fails at `frame`,
    // the one before becomes the next key. Single values 0, 1, 2, 2 keep frames 0, 2 and 3.
    // Expects at least two frames, as the first and the last are both kept without a check.
    for (size_t frame = 2; frame < frames.size(); ++frame)
        if (!isStraight(kept.back(), frame)) kept.push_back(frame - 1);
    kept.push_back(frames.size() - 1);
    return kept;
}

class Writer {
public:
    explicit Writer(const Model& model) : model(model) {
        document["asset"] = {{"version", "2.0"}, {"generator", "qesta-bake"}};
        document["scene"] = 0;
        document["scenes"] = Json::array({Json{{"name", model.name}}});
        // Bones go in before any other node, so a bone's index is also its node index. AddSkin and
        // AddClip rely on this.
        for (int bone = 0; bone < std::ssize(model.skeleton.bones); ++bone) {
            const Placement rest = model.skeleton.LocalRest(bone);
            AddNode({{"name", model.skeleton.bones[bone].name},
                     {"translation", ToFloats(Point(rest.position))},
                     {"rotation", ToFloats(Xyzw(Mirrored(rest.rotation)))}},
                    model.skeleton.bones[bone].parent);
        }
        for (const Mesh& mesh : model.meshes) AddMesh(mesh);
        for (const Clip& clip : model.clips) AddClip(clip);
    }

    std::string Glb() {
        // glTF does not allow a buffer of zero bytes, so the entry is left out when there is no
        // data.
        if (!buffer.empty()) document["buffers"] = Json::array({Json{{"byteLength", buffer.size()}}});
        std::string text = document.dump();
        // Chunks must be a multiple of four bytes long, and the JSON one is padded with spaces: 10
        // bytes become 12. The binary buffer needs no padding here, since AddAccessor keeps it
        // aligned.
        text.resize((text.size() + 3) / 4 * 4, ' ');
        const auto word = [](size_t size) {
            // Copies the number as it lies in memory, which matches the little-endian order of GLB
            // on a little-endian machine.
            const auto value = static_cast<uint32_t>(size);
            return std::string(reinterpret_cast<const char*>(&value), sizeof value);
        };
        // The zero byte is added as a character because appending a string literal stops at its
        // first zero.
        const std::string chunks = word(text.size()) + "JSON" + text + word(buffer.size()) + "BIN" + '\0' + buffer;
        // The 12 bytes are this header itself: magic, version and total length, which counts the
        // header too.
        return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
    }

private:
    // Also serves for offsets between positions, since mirroring and scaling have no constant
    // part.
    vec3 Point(vec3 position) const { return Mirrored(position) * model.scale; }

    int Add(const char* list, Json item) {
        // A list that does not exist yet starts as null, and push_back turns it into an array.
        document[list].push_back(std::move(item));
        return static_cast<int>(document[list].size()) - 1;
    }

    int AddNode(Json node, int parent) {
        // A parent has to be in the list before its children, because indexing past the end of a
        // JSON array fills the gap with nulls.
        const int index = Add("nodes", std::move(node));
        (parent < 0 ? document["scenes"][0]["nodes"] : document["nodes"][parent]["children"]).push_back(index);
        return index;
    }

    /// The index of the item of that name, which is added when there is none.
    int Named(const char* list, const std::string& name, const std::function<int()>& add) {
        // The first match wins. In the node list the bones come first, so a mesh whose parent has
        // a bone's name is attached to that bone.
        for (int i = 0; i < std::ssize(document[list]); ++i)
            if (document[list][i]["name"] == name) return i;
        return add();
    }

    template <class Element>
    int AddAccessor(const std::vector<Element>& values, int componentType, int width, int target) {
        const size_t size = values.size() * sizeof(Element);
        // Built before the data is appended, while the buffer's size is still the offset of this
        // view.
        Json view{{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", size}};
        if (target != NoTarget) view["target"] = target;
        buffer.append(reinterpret_cast<const char*>(values.data()), size);
        // Keeps the next view's offset and the total length at a multiple of four, which float
        // data and the GLB chunk both require.
        buffer.resize((buffer.size() + 3) / 4 * 4);
        // `values` holds single components, so the element count is divided by the width: 12
        // floats of width 3 are 4 elements.
        return Add("accessors",
                   {{"bufferView", Add("bufferViews", view)},
                    {"componentType", componentType},
                    {"count", values.size() / width},
                    {"type", width == 1 ? "SCALAR" : (width == 16 ? "MAT4" : "VEC" + std::to_string(width))}});
    }

    int AddBounded(const Floats& values, int width, int target) {
        // Reads the first element as the starting bounds, so `values` must not be empty. glTF
        // requires bounds for positions and for key times.
        Floats low(values.begin(), values.begin() + width), high = low;
        for (size_t i = 0; i < values.size(); ++i) {
            low[i % width] = std::min(low[i % width], values[i]);
            high[i % width] = std::max(high[i % width], values[i]);
        }
        const int accessor = AddAccessor(values, Float, width, target);
        document["accessors"][accessor].update({{"min", low}, {"max", high}});
        return accessor;
    }

    /// `joints` gathers the bones that the mesh uses.
    Floats VertexOf(const Mesh& mesh, size_t triangle, int index, std::vector<int>& joints) const {
        const Corner& corner = mesh.surface[triangle].corners[index];
        Floats vertex;
        Push(vertex, Point(corner.position));
        // Rounded, so that the corners of one flat face come out equal and can be merged.
        Push(vertex, glm::normalize(glm::round(Mirrored(corner.normal) * 4096.0f)));
        Push(vertex, glm::clamp(corner.color, 0.0f, 1.0f));
        // glTF counts v from the top of the image, so it is turned over. Without UVs the zeros
        // keep this slot from holding vertices apart.
        Push(vertex, mesh.hasUvs ? vec2(corner.uv.x, 1 - corner.uv.y) : vec2(0));
        Push(vertex, vec2(corner.lightmapUv.x, 1 - corner.lightmapUv.y));

        const Weights skin =
            mesh.IsSkinned() ? model.skeleton.Weigh(mesh.surface[triangle], corner.position) : Weights();
        for (int i = 0; i < 4; ++i) {
            // A vertex refers to its bones by their place in `joints`, not by bone number. If bone
            // 7 is met first and bone 3 next, they become 0 and 1. Influences without weight get
            // 0.
            if (skin.weights[i] > 0 && std::ranges::count(joints, skin.bones[i]) == 0) joints.push_back(skin.bones[i]);
            vertex.push_back(skin.weights[i] > 0 ? std::ranges::find(joints, skin.bones[i]) - joints.begin() : 0);
        }
        Push(vertex, skin.weights);
        // Shapes are stored as offsets from the base corner, so a shape's surface must have the
        // same triangles in the same order as the mesh.
        for (const BlendShape& shape : mesh.shapes)
            Push(vertex, Point(shape.surface[triangle].corners[index].position - corner.position));
        return vertex;
    }

    /// Null when no triangle of that material has any area.
    Json Primitive(const Mesh& mesh, const std::string& material, std::vector<int>& joints) {
        // Corners merge only when all their floats are equal, blend shape offsets included. The
        // map's entries stay in place as it grows, so `vertices` can point at its keys.
        std::map<Floats, uint32_t> indexOf;
        std::vector<const Floats*> vertices;
        std::vector<uint32_t> indices;
        for (size_t triangle = 0; triangle < mesh.surface.size(); ++triangle) {
            const auto hasArea = [&](const Surface& surface) { return surface[triangle].Normal() != vec3(0); };
            if (mesh.surface[triangle].material != material) continue;
            // A triangle that is flat at rest stays if some blend shape opens it.
            if (!hasArea(mesh.surface) && std::ranges::none_of(mesh.shapes, hasArea, &BlendShape::surface)) continue;
            // Mirroring in x turns the winding over; swapping two corners turns it back.
            for (int corner : {0, 2, 1}) {
                // The current vertex count becomes the new vertex's number; for a known vertex,
                // emplace ignores it and returns the old one.
                const auto [entry, isNew] = indexOf.emplace(VertexOf(mesh, triangle, corner, joints), vertices.size());
                if (isNew) vertices.push_back(&entry->first);
                indices.push_back(entry->second);
            }
        }
        if (indices.empty()) return {};

        // Picks one attribute out of the combined vertices, since each is stored in an accessor of
        // its own.
        const auto column = [&](int first, int width) {
            Floats values;
            for (const Floats* vertex : vertices)
                values.insert(values.end(), vertex->begin() + first, vertex->begin() + first + width);
            return values;
        };
        Json attributes{{"POSITION", AddBounded(column(Position, 3), 3, VertexTarget)},
                        {"NORMAL", AddAccessor(column(Normal, 3), Float, 3, VertexTarget)},
                        {"COLOR_0", AddAccessor(column(Color, 4), Float, 4, VertexTarget)}};
        // glTF numbers texture coordinate sets from 0 without gaps, so a lightmapped mesh without
        // UVs still gets a first set, filled with zeros.
        if (mesh.hasUvs || mesh.isLightmapped)
            attributes["TEXCOORD_0"] = AddAccessor(column(Uv, 2), Float, 2, VertexTarget);
        if (mesh.isLightmapped) attributes["TEXCOORD_1"] = AddAccessor(column(LightmapUv, 2), Float, 2, VertexTarget);
        if (mesh.IsSkinned()) {
            const Floats bones = column(Joints, 4);
            attributes["JOINTS_0"] =
                AddAccessor(std::vector<uint16_t>(bones.begin(), bones.end()), UnsignedShort, 4, VertexTarget);
            attributes["WEIGHTS_0"] = AddAccessor(column(JointWeights, 4), Float, 4, VertexTarget);
        }
        const auto addMaterial = [&] {
            // The metallic factor is written out because glTF assumes 1 when it is missing.
            return Add("materials", {{"name", material}, {"pbrMetallicRoughness", {{"metallicFactor", 0}}}});
        };
        Json primitive{{"attributes", attributes},
                       {"indices", AddAccessor(indices, UnsignedInt, 1, IndexTarget)},
                       {"material", Named("materials", material, addMaterial)}};
        for (int shape = 0; shape < std::ssize(mesh.shapes); ++shape)
            primitive["targets"].push_back({{"POSITION", AddBounded(column(Shapes + 3 * shape, 3), 3, VertexTarget)}});
        return primitive;
    }

    int AddSkin(const std::vector<int>& joints) {
        Floats matrices;
        for (int bone : joints) {
            // Uses the bone's `rest` and not LocalRest, because an inverse bind matrix leads from
            // the whole model's space into the bone's. The matrices follow the order of `joints`,
            // which the vertices index.
            const Placement inverse = model.skeleton.bones[bone].rest.Inverse();
            const glm::mat4 matrix =
                glm::translate(glm::mat4(1), Point(inverse.position)) * glm::mat4_cast(Mirrored(inverse.rotation));
            matrices.insert(matrices.end(), glm::value_ptr(matrix), glm::value_ptr(matrix) + 16);
        }
        return Add("skins", {{"joints", joints}, {"inverseBindMatrices", AddAccessor(matrices, Float, 16, NoTarget)}});
    }

    void AddMesh(const Mesh& mesh) {
        Json json{{"name", mesh.name}};
        std::vector<std::string> materials;
        std::vector<int> joints;
        // One primitive for each material, in the order of first appearance. All of them add to
        // the same `joints`, so the skin can be written only after this loop.
        for (const Triangle& triangle : mesh.surface) {
            if (std::ranges::count(materials, triangle.material) > 0) continue;
            materials.push_back(triangle.material);
            if (const Json primitive = Primitive(mesh, triangle.material, joints); !primitive.is_null())
                json["primitives"].push_back(primitive);
        }
        // glTF has no field for the names of blend shapes; `targetNames` under extras is the
        // common convention. Its order is that of the targets and of the animated weights.
        for (const BlendShape& shape : mesh.shapes) json["extras"]["targetNames"].push_back(shape.name);

        Json node{{"name", mesh.name}, {"mesh", Add("meshes", json)}};
        if (mesh.IsSkinned()) node["skin"] = AddSkin(joints);
        const auto addGroup = [&] { return AddNode({{"name", mesh.parent}}, -1); };
        // Kept in the order of the model's meshes, so that AddClip can find a mesh's node by its
        // number. A parent name that no node has becomes a new group at the root.
        meshNodes.push_back(AddNode(node, mesh.parent.empty() ? -1 : Named("nodes", mesh.parent, addGroup)));
    }

    /// Adds nothing when the values stay at `rest`, unless the clip would otherwise be empty.
    void AddChannel(Json& animation, int node, std::string_view path, const std::vector<Floats>& frames,
                    const Floats& rest, float length) {
        constexpr float Tolerance = 5e-4f;
        const auto isAtRest = [&](const Floats& frame) { return IsNear(frame, rest, Tolerance); };
        // A node without a channel keeps its own transform, so curves at rest can go. The first
        // one of a clip stays regardless, because glTF requires an animation to have a channel.
        if (animation.contains("channels") && std::ranges::all_of(frames, isAtRest)) return;

        Floats times, values;
        for (size_t frame : KeyFrames(frames, Tolerance)) {
            // Frames are spread evenly from 0 to `length`, both included: of 31 frames over 2
            // seconds, frame 15 falls at 1.
            times.push_back(length * static_cast<float>(frame) / static_cast<float>(frames.size() - 1));
            // Rounding to steps of 1/65536 makes nearly equal curves identical, so that Shared can
            // find them.
            for (float value : frames[frame]) values.push_back(std::round(value * 65536) / 65536);
        }
        // Weights are stored as scalars, with all the shapes of one key in a row: 3 keys of 2
        // shapes give 6 values.
        const int width = path == "weights" ? 1 : static_cast<int>(rest.size());
        // The sampler count is read before the sampler is added, which makes it the index of the
        // one that follows.
        animation["channels"].push_back(
            {{"sampler", animation["samplers"].size()}, {"target", {{"node", node}, {"path", path}}}});
        animation["samplers"].push_back(
            {{"input", Shared(keyTimes, times, [&] { return AddBounded(times, 1, NoTarget); })},
             {"output",
              Shared(keyValues[width], values, [&] { return AddAccessor(values, Float, width, NoTarget); })}});
    }

    /// Clips made from the same poses have most of their curves in common.
    static int Shared(std::map<Floats, int>& accessors, const Floats& values, const std::function<int()>& add) {
        const auto [entry, isNew] = accessors.try_emplace(values);
        // The entry is created first and filled in at once, so `add` runs once for each distinct
        // curve.
        if (isNew) entry->second = add();
        return entry->second;
    }

    void AddClip(const Clip& clip) {
        Json animation{{"name", clip.name}, {"extras", {{"loop", clip.loop}}}};
        for (int bone = 0; bone < std::ssize(model.skeleton.bones); ++bone) {
            const Placement rest = model.skeleton.LocalRest(bone);
            const vec4 restRotation = Xyzw(Mirrored(rest.rotation));
            std::vector<Floats> positions, rotations;
            vec4 previous = restRotation;
            for (const SolvedPose& frame : clip.frames) {
                const vec4 rotation = Xyzw(Mirrored(frame.bones[bone].rotation));
                // A quaternion and its negative are the same rotation. Taking the sign closer to
                // the previous frame keeps the components continuous, as KeyFrames needs to
                // compare them along straight lines.
                previous = glm::dot(rotation, previous) < 0 ? -rotation : rotation;
                rotations.push_back(ToFloats(previous));
                positions.push_back(ToFloats(Point(frame.bones[bone].position)));
            }
            AddChannel(animation, bone, "translation", positions, ToFloats(Point(rest.position)), clip.length);
            AddChannel(animation, bone, "rotation", rotations, ToFloats(restRotation), clip.length);
        }
        for (size_t mesh = 0; mesh < model.meshes.size(); ++mesh) {
            const auto& shapes = model.meshes[mesh].shapes;
            if (shapes.empty()) continue;
            std::vector<Floats> weights;
            for (const SolvedPose& frame : clip.frames) {
                Floats& row = weights.emplace_back();
                for (const BlendShape& shape : shapes) {
                    const auto found = frame.shapes.find(shape.name);
                    // Poses give shapes in percent, glTF wants 0 to 1: 25 becomes 0.25 and 150 is
                    // held at 1. A shape the frame does not mention is at 0.
                    row.push_back(found == frame.shapes.end() ? 0 : std::clamp(found->second / 100, 0.0f, 1.0f));
                }
            }
            AddChannel(animation, meshNodes[mesh], "weights", weights, Floats(shapes.size()), clip.length);
        }
        Add("animations", std::move(animation));
    }

    // Held by reference, so the model must outlive the writer.
    const Model& model;
    Json document;
    std::string buffer;
    std::vector<int> meshNodes;
    std::map<Floats, int> keyTimes;
    // Separate maps, because the same floats read with another width need an accessor of another
    // type.
    std::map<int, std::map<Floats, int>> keyValues;  ///< By the number of components.
};

}  // namespace

std::string WriteGlb(const Model& model) {
    return Writer(model).Glb();
}

}  // namespace Bake::Models
