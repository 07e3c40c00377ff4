/*
 * Reads limbs and poses from a description and resolves their names to indices in the model. The
 * constructor lists the limbs, and `Read` then turns a node into a `Pose`, calling itself for
 * lists, `with` and references to named poses. A `mirrored` flag travels down through these calls
 * and is applied where names and vectors are finally read. Goals and nudges are keyed by position
 * in `Limbs()`, so a pose only makes sense together with that list.
 */
#include "tools/bake/models/pose_library.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace Bake::Models {
namespace {

std::string OnSide(const std::string& name, bool mirrored) {
    return mirrored ? OtherSide(name) : name;
}

vec3 OnSide(vec3 vector, bool mirrored) {
    return mirrored ? vector * vec3(-1, 1, 1) : vector;
}

// Only a value that is read gets mirrored; the fallback must already suit the side asked for.
vec3 VectorOr(const Node& map, std::string_view key, vec3 fallback, bool mirrored) {
    const Node* value = map.Find(key);
    return value ? OnSide(value->AsVector3(), mirrored) : fallback;
}

}  // namespace

PoseLibrary::PoseLibrary(const Description& description, const Model& model)
    : model(model), poses(description.Section("poses")) {
    const Node section = description.Section("limbs");
    for (const auto& [name, limb] : section.Entries()) {
        AddLimb(name, limb, false);
        // A limb described for one side only is also added for the other.
        if (!section.Find(OtherSide(name))) AddLimb(OtherSide(name), limb, true);
    }
}

void PoseLibrary::AddLimb(const std::string& name, const Node& node, bool mirrored) {
    node.AllowKeys({"bones", "of", "bend", "aim", "face"});
    const auto& bones = node["bones"].Items();
    if (bones.size() != 3) node["bones"].Fail("a limb has three bones");
    Limb limb{.name = name};
    // Ordered from the root to the end: the limb bends at the second bone, and the third is what
    // gets placed.
    for (int link = 0; link < 3; ++link) limb.bones[link] = BoneIndex(bones[link], mirrored);
    if (const Node* carrier = node.Find("of")) limb.carrier = BoneIndex(*carrier, mirrored);
    // The built-in directions have x = 0, so they serve both sides unmirrored.
    limb.bend = VectorOr(node, "bend", limb.bend, mirrored);
    limb.aim = VectorOr(node, "aim", limb.aim, mirrored);
    limb.face = VectorOr(node, "face", limb.face, mirrored);
    limbs.push_back(std::move(limb));
}

Pose PoseLibrary::Read(const Node& node, bool mirrored, int depth) const {
    if (node.IsScalar()) return ReadReference(node, mirrored, depth);
    Pose pose;
    if (node.IsList()) {
        // Changes add up, but a later layer's goal for a limb replaces an earlier one.
        for (const Node& layer : node.Items()) pose.Add(Read(layer, mirrored, depth));
        return pose;
    }
    for (const auto& [key, value] : node.Entries()) {
        if (key == "with") {
            // Entries are applied in turn, so a goal in this map overrides one from `with` only if
            // it comes after it.
            pose.Add(Read(value, mirrored, depth));
        } else if (key == "shapes") {
            ReadShapes(pose, value, mirrored);
        } else if (key.ends_with("_LR")) {
            // `Arm_LR` becomes `Arm_R`, so the values are written for the right side and mirrored
            // for the left. The outer flag can be ignored, because the mirror image of such a pair
            // is the same pair.
            const std::string right = key.substr(0, key.size() - 2) + "R";
            for (bool side : {false, true}) ReadChange(pose, right, value, side);
        } else {
            ReadChange(pose, key, value, mirrored);
        }
    }
    return pose;
}

Pose PoseLibrary::ReadReference(const Node& reference, bool mirrored, int depth) const {
    constexpr int MaxDepth = 16;
    std::istringstream words(reference.AsString());
    std::string name;
    words >> name;
    const Node* named = poses.Find(name);
    if (!named) reference.Fail(fmt::format("there is no pose '{}'", name));
    // Depth grows only when a reference is followed. Without the limit, a pose that names itself
    // would recurse without end.
    if (depth == MaxDepth) reference.Fail(fmt::format("'{}' is given in terms of itself", name));

    std::vector<bool> sides{mirrored};
    float weight = 1;
    for (std::string word; words >> word;) {
        if (word == "mirrored") {
            // Relative to the caller, so a mirrored reference inside a mirrored pose reads as
            // written.
            sides = {!mirrored};
        } else if (word == "both") {
            sides = {false, true};
        } else {
            // Any other word has to be a number. `Wave both 0.5` adds the pose and its mirror
            // image at half weight each, though goals are taken whole.
            weight = reference.Derive(Node::Scalar(word)).AsFloat();
        }
    }
    Pose pose;
    for (bool side : sides) pose.Add(Read(*named, side, depth + 1), weight);
    return pose;
}

void PoseLibrary::ReadChange(Pose& pose, const std::string& name, const Node& change, bool mirrored) const {
    // Limbs are searched first, so a limb hides a bone of the same name.
    const auto limb = std::ranges::find(limbs, OnSide(name, mirrored), &Limb::name);
    if (limb == limbs.end()) {
        BoneChange& bone = pose.bones[BoneIndex(change.Derive(Node::Scalar(name)), mirrored)];
        if (change.IsMap()) {
            change.AllowKeys({"turn", "move"});
            bone.move += VectorOr(change, "move", vec3(0), mirrored);
        }
        const vec3 turn = change.IsMap() ? ValueOr(change, "turn", vec3(0)) : change.AsVector3();
        // Mirroring in x keeps turns about x and reverses the others: [10, 20, 30] becomes [10,
        // -20, -30].
        bone.turn += mirrored ? turn * vec3(1, -1, -1) : turn;
        return;
    }

    const int index = static_cast<int>(limb - limbs.begin());
    // A nudge sets no goal: it shifts the end from wherever the goals or the bones put it.
    if (const Node* nudge = change.Find("by")) {
        change.AllowKeys({"by"});
        pose.nudges.try_emplace(index, 0.0f).first->second += OnSide(nudge->AsVector3(), mirrored);
        return;
    }
    change.AllowKeys({"to", "of", "bend", "aim", "face"});
    // Defaults come from the limb found for this side, so they are mirrored already.
    LimbGoal goal{.carrier = limb->carrier,
                  .position = OnSide(change["to"].AsVector3(), mirrored),
                  .bend = VectorOr(change, "bend", limb->bend, mirrored)};
    if (const Node* carrier = change.Find("of"))
        goal.carrier = carrier->AsString() == "model" ? -1 : BoneIndex(*carrier, mirrored);
    // With neither key the rotation stays empty and the end follows the limb. With one, the other
    // keeps its direction at rest.
    if (change.Find("aim") || change.Find("face")) {
        const vec3 aim = VectorOr(change, "aim", limb->aim, mirrored);
        const vec3 face = VectorOr(change, "face", limb->face, mirrored);
        // Undoes the orientation at rest before applying the new one, so asking for the rest
        // directions gives no turn.
        goal.rotation = Orientation(aim, face) * glm::inverse(Orientation(limb->aim, limb->face));
    }
    pose.goals[index] = goal;
}

void PoseLibrary::ReadShapes(Pose& pose, const Node& shapes, bool mirrored) const {
    for (const auto& [key, weight] : shapes.Entries()) {
        const std::string name = OnSide(key, mirrored);
        const auto hasIt = [&](const Mesh& mesh) { return std::ranges::count(mesh.shapes, name, &BlendShape::name); };
        // One mesh with the shape is enough, as amounts are kept by name and not by mesh.
        if (std::ranges::none_of(model.meshes, hasIt)) weight.Fail(fmt::format("no mesh has the shape '{}'", name));
        pose.shapes[name] += weight.AsFloat();
    }
}

int PoseLibrary::BoneIndex(const Node& name, bool mirrored) const {
    const int bone = model.skeleton.Find(OnSide(name.AsString(), mirrored));
    // Failing here means that the bone indices in a pose can be used without further checks.
    if (bone < 0) name.Fail(fmt::format("there is no bone or limb '{}'", name.AsString()));
    return bone;
}

}  // namespace Bake::Models
