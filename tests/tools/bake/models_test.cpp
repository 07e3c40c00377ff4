/*
 * Builds small models from inline YAML and measures the triangles, poses and glTF bytes that come
 * out, so no stored reference files are needed. Built feeds the text to Description through a
 * lookup function, and Part narrows that to the surface of a single mesh. Volume, WorldPosition
 * and Values then turn a result into numbers that can be worked out by hand. The pose test and the
 * file test share Figure, so changing a number there changes what both expect.
 */
#include <gmock/gmock.h>
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/constants.hpp>

#include "tools/bake/models/gltf_writer.h"

namespace Bake::Models {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Only the right leg is written out; the tests also ask for Foot_L and Shin_L, which come from
// mirroring. The middle ring of the loft has radius 0.1 at rest and 0.15 under Plump, a difference
// of 0.05 that the file test looks for. Crouch lowers the hips from height 1 to 0.6 while its base
// pose pins the feet.
constexpr const char* Figure = R"(
bones:
  Hips: {at: [0, 1, 0]}
  Thigh_R: {parent: Hips, at: [0.2, 1, 0]}
  Shin_R: {parent: Thigh_R, at: [0.2, 0.5, 0]}
  Foot_R: {parent: Shin_R, at: [0.2, 0, 0]}
limbs:
  Leg_R: {bones: [Thigh_R, Shin_R, Foot_R], bend: [0, 0, 1]}
meshes:
  Legs:
    shapes: [Plump]
    loft: [[0.2, 1, 0, 0.1], [0.2, 0.5, 0, {rest: 0.1, Plump: 0.15}], [0.2, 0, 0, 0.1]]
    bones: [Thigh_R, Shin_R]
    mirror: true
poses:
  Planted: {Leg_LR: {to: [0.2, 0, 0]}}
clips:
  Crouch: {base: Planted, keys: {1: {Hips: {move: [0.1, -0.4, 0]}, shapes: {Plump: 50}}}}
)";

// Any path but the model's own yields the included text, so a test can include one other document
// under whatever name it likes.
Model Built(const std::string& yaml, const std::string& included = "") {
    const auto read = [&](const std::string& path) { return path == "Test.model.yaml" ? yaml : included; };
    return BuildModel("Test", Description("Test.model.yaml", read));
}

// The part is pasted inside a flow mapping, so it must be written in flow style itself.
Surface Part(const std::string& part) {
    return Built("meshes: {Mesh: " + part + "}").meshes[0].surface;
}

/// Negative when the faces point inwards, and off when the surface has a hole.
float Volume(const Surface& surface) {
    // Adds up the signed tetrahedra between the origin and each triangle. For a closed surface the
    // parts outside the solid cancel out, wherever the origin lies.
    float volume = 0;
    for (const Triangle& triangle : surface) {
        // The shift keeps a missing face from going unnoticed: a face in a plane through the
        // origin spans no volume, so without the shift its absence would not change the sum.
        const auto corner = [&](int i) { return triangle.corners[i].position + vec3(3, 2, 1); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

// Starts at the bone's own origin and applies one transform after another up the chain of parents,
// each leading into the space of the next. A negative parent ends the walk at the root.
vec3 WorldPosition(const Model& model, const SolvedPose& pose, std::string_view name) {
    vec3 position(0);
    for (int bone = model.skeleton.Find(name); bone >= 0; bone = model.skeleton.bones[bone].parent)
        position = pose.bones[bone] * position;
    return position;
}

// Copies packed elements from the start of the accessor's buffer view in the first buffer. T must
// have exactly the layout of the stored element, since nothing here compares it with the
// accessor's type.
template <class T>
std::vector<T> Values(const tinygltf::Model& file, int index) {
    const tinygltf::Accessor& accessor = file.accessors[index];
    std::vector<T> values(accessor.count);
    std::memcpy(values.data(), &file.buffers[0].data[file.bufferViews[accessor.bufferView].byteOffset],
                values.size() * sizeof(T));
    return values;
}

TEST(Models, SolidsAreClosedAndFaceOutwards) {
    const float pi = glm::pi<float>();
    // The volumes follow from plain formulas. A box of 2 rounded by 1 is a unit sphere, and the
    // ellipsoid's radii multiply to 1, which gives the same 4/3 pi. The cone is pi * 3 / 3, and
    // the elliptic loft pi * 1 * 0.5 * 2. The L-shaped outline has area 3 and depth 2. The unit
    // box is doubled by the mirror and tripled by the repeat. The cone comes in both directions
    // because the order of its profile must not turn the faces inwards.
    const std::pair<const char*, float> cases[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, round: 1, steps: 8}", pi * 4 / 3},
        {"{ellipsoid: [1, 2, 0.5], sides: 48}", pi * 4 / 3},
        {"{lathe: [[0, 0], [1, 0], [0, 3]], sides: 48}", pi},
        {"{lathe: [[0, 3], [1, 0], [0, 0]], sides: 48}", pi},
        {"{loft: [[0, 0, 0, 1, 0.5], [0, 0, -2, 1, 0.5]], caps: true, sides: 48}", pi},
        {"{extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2}", 6},
        {"{box: 1, at: [2, 0, 0], mirror: true, repeat: {count: 3, at: [0, 2, 0]}}", 6},
    };
    // Flat sides cut a little off round solids: a polygon of 48 sides covers about 0.3% less than
    // its circle. A solid turned inside out has a negative volume and fails as well.
    for (const auto& [part, volume] : cases) EXPECT_NEAR(Volume(Part(part)), volume, volume * 0.015f) << part;
}

TEST(Models, DecalLiesJustAboveItsSurfaceAndInsideItsBand) {
    // The ball is hidden, so it serves only as the surface to lay the spot on, and the triangles
    // left to check are those of the decal.
    const Surface decal = Part(R"({parts: [
        {name: Ball, ellipsoid: 1, sides: 48, hidden: true},
        {spot: [0, 0, 0.5, 0.5], onto: Ball, view: [0, 90, 0], lift: 0.05,
         within: {upper: [[-1, 0.2], [1, 0.2]], lower: [[-1, -1], [1, -1]]}}]})");
    for (const Triangle& triangle : decal) {
        // A view turned by 90 degrees puts the spot on the side of the ball that faces positive x.
        EXPECT_GE(triangle.Normal().x, 0);
        for (const Corner& corner : triangle.corners) {
            // The radius of 1 plus the lift of 0.05.
            EXPECT_NEAR(glm::length(corner.position), 1.05f, 0.006f);
            EXPECT_GT(corner.position.x, 0.8f);
            // The band ends at height 0.2 on the ball, and lifting a point there outwards takes it
            // to 0.2 * 1.05 = 0.21.
            EXPECT_LT(corner.position.y, 0.22f);
        }
    }
}

TEST(Models, IncludedDefinitionTakesArgumentsAndTheModelsOwnPalette) {
    const Model model = Built(R"(
include: Shared
palette: {wood: "#FF0000"}
meshes: {Crate: {use: Crate, with: {size: 2}}})",
                              R"(
palette: {wood: "#00FF00"}
define: {Crate: {params: {size: 1}, box: $size, color: wood}})");
    // The argument 2 replaces the default size of 1, giving 2 * 2 * 2 = 8. The colour below is red
    // because the model's own palette wins over the included one.
    EXPECT_NEAR(Volume(model.meshes[0].surface), 8, 1e-3f);
    EXPECT_EQ(model.meshes[0].surface[0].corners[0].color, vec4(1, 0, 0, 1));
}

TEST(Models, PlantedFeetStayPutWhileTheKneesBendForward) {
    const Model model = Built(Figure);
    // The hips sink and shift sideways during the clip, so the feet hold still only if the legs
    // are solved anew for each frame.
    for (const SolvedPose& frame : model.clips[0].frames) {
        EXPECT_LT(glm::distance(WorldPosition(model, frame, "Foot_R"), vec3(0.2f, 0, 0)), 1e-3f);
        EXPECT_LT(glm::distance(WorldPosition(model, frame, "Foot_L"), vec3(-0.2f, 0, 0)), 1e-3f);
    }
    // At the end each hip joint is about 0.61 from its foot, with two leg bones of 0.5 between
    // them. The knee therefore stands out by about 0.4, in the direction given by bend.
    EXPECT_GT(WorldPosition(model, model.clips[0].frames.back(), "Shin_L").z, 0.3f);
}

TEST(Models, FileIsMirroredGltfWithSkinShapesAndClips) {
    const std::string bytes = WriteGlb(Built(Figure));
    tinygltf::Model file;
    std::string error, warning;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromMemory(
        &file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        << error;

    const tinygltf::Primitive& primitive = file.meshes[0].primitives[0];
    const auto positions = Values<vec3>(file, primitive.attributes.at("POSITION"));
    const auto normals = Values<vec3>(file, primitive.attributes.at("NORMAL"));
    const auto joints = Values<glm::u16vec4>(file, primitive.attributes.at("JOINTS_0"));
    const auto weights = Values<vec4>(file, primitive.attributes.at("WEIGHTS_0"));
    const auto offsets = Values<vec3>(file, primitive.targets.at(0).at("POSITION"));
    // Two legs of three rings with eight points each, 48 in all.
    EXPECT_EQ(positions.size(), 2 * 3 * 8) << "shared corners are merged";
    for (size_t i = 0; i < positions.size(); ++i) {
        // The rings lie at heights 0, 0.5 and 1, so this picks out the middle one.
        const bool isKnee = std::abs(positions[i].y - 0.5f) < 0.1f;
        const std::string& bone = file.nodes[file.skins[0].joints[joints[i].x]].name;
        // The file has x negated: the right leg, at positive x in the model, must come out at
        // negative x and still hang on the right bones.
        EXPECT_EQ(bone.back(), positions[i].x < 0 ? 'R' : 'L');
        // The knee ring lies between thigh and shin and is shared equally, while the outer rings
        // follow one bone alone.
        EXPECT_NEAR(weights[i].x, isKnee ? 0.5f : 1, 1e-4f);
        EXPECT_NEAR(glm::length(offsets[i]), isKnee ? 0.05f : 0, 1e-4f);
    }
    const auto indices = Values<uint32_t>(file, primitive.indices);
    for (size_t i = 0; i < indices.size(); i += 3) {
        const glm::uvec3 face(indices[i], indices[i + 1], indices[i + 2]);
        // Negating x turns each triangle over, so the order of its corners must be reversed too.
        // Comparing the face with the stored normal catches one being done without the other.
        const vec3 front = glm::cross(positions[face.y] - positions[face.x], positions[face.z] - positions[face.x]);
        EXPECT_GT(glm::dot(front, normals[face.x]), 0);
    }

    EXPECT_EQ(file.meshes[0].extras.Get("targetNames").Get(0).Get<std::string>(), "Plump");
    const tinygltf::Animation& crouch = file.animations.at(0);
    const vec3 hips = Values<vec3>(file, crouch.samplers.front().output).back();
    // The last key puts the hips at x 0 + 0.1, negated to -0.1, and at height 1 - 0.4 = 0.6.
    EXPECT_THAT((std::array{hips.x, hips.y}), ElementsAre(FloatNear(-0.1f, 1e-4f), FloatNear(0.6f, 1e-4f)));
    EXPECT_EQ(crouch.channels.back().target_path, "weights");
    // The clip gives shapes in percent, while glTF weights run from 0 to 1, so 50 becomes 0.5.
    EXPECT_FLOAT_EQ(Values<float>(file, crouch.samplers.back().output).back(), 0.5f);
}

TEST(Models, FaultsAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"meshes: {A: {box: 1, sides: 4}}", "takes no key 'sides'"},
        {"meshes: {A: {box: 1, color: mauve}}", "no colour 'mauve'"},
        {"meshes: {A: {box: 1, bones: Tail}}", "no bone 'Tail'"},
        {"meshes: {A: {loft: [[0, 0, 0, 1]]}}", "at least 2"},
        {"meshes: {A: {parts: [{name: B, box: 1}, {spot: [0, 0, 2, 2], onto: B}]}}", "reaches beyond 'B'"},
        {"meshes: {A: {shapes: [S], ellipsoid: 1, sides: {rest: 4, S: 5}}}", "changes the number of points"},
        {"{define: {D: {use: D}}, meshes: {A: {use: D}}}", "uses itself"},
        {"{meshes: {A: {box: 1}}, clips: {C: {keys: {1: Bow}}}}", "no pose 'Bow'"},
    };
    for (const auto& [yaml, message] : cases) {
        const std::string text = std::string("\n") + yaml;
        EXPECT_THAT([&] { Built(text); }, ThrowsMessage<Engine::ContentError>(
                                              testing::AllOf(HasSubstr("Test.model.yaml:2"), HasSubstr(message))));
    }
}

}  // namespace
}  // namespace Bake::Models
