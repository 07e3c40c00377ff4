/*
 * Turns weighted poses into one placement per bone, relative to its parent. `Solve` adds the poses
 * up, lets a `Figure` apply the summed bone changes, and then has `PlaceLimb` blend each limb's
 * goals and bend it with `Reach`. The figure's local placements are the shared state: world
 * placements are worked out from them on each call, so whatever moves a parent must come before
 * what reads or sets its children.
 */
#include "tools/bake/models/pose.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/models/vectors.h"

namespace Bake::Models {
namespace {

/// A skeleton being posed.
class Figure {
public:
    Figure(const Skeleton& skeleton, const Pose& pose) : skeleton(skeleton) {
        for (int bone = 0; bone < std::ssize(skeleton.bones); ++bone) locals.push_back(skeleton.LocalRest(bone));
        for (const auto& [bone, change] : pose.bones) {
            const glm::quat rest = skeleton.bones[bone].rest.rotation;
            // Local rest rotation times the inverse of the bone's rest rotation leaves the inverse
            // of the parent's, which brings the move from the model's axes into the parent's. This
            // must precede the next line, or the bone's own turn would bend its move.
            locals[bone].position += locals[bone].rotation * glm::inverse(rest) * change.move;
            locals[bone].rotation *= glm::inverse(rest) * Rotation(change.turn) * rest;
        }
    }

    Placement World(int bone) const { return bone < 0 ? Placement() : World(Parent(bone)) * locals[bone]; }

    /// How far the bone has come from rest, in the model's space.
    Placement Motion(int bone) const {
        return bone < 0 ? Placement() : World(bone) * skeleton.bones[bone].rest.Inverse();
    }

    // Solves for the local rotation that makes `Motion` return `rotation`. The parents must
    // already be in their final pose.
    void SetMotion(int bone, glm::quat rotation) {
        locals[bone].rotation =
            glm::inverse(World(Parent(bone)).rotation) * rotation * skeleton.bones[bone].rest.rotation;
    }

    /// Bends the limb so that its end comes as near to `goal` as it can.
    void Reach(const Limb& limb, vec3 goal, vec3 bend) {
        const auto rest = [&](int link) { return skeleton.bones[limb.bones[link]].rest.position; };
        const vec3 upperRest = rest(1) - rest(0), lowerRest = rest(2) - rest(1);
        const float upper = glm::length(upperRest), lower = glm::length(lowerRest);
        const vec3 offset = goal - World(limb.bones[0]).position;
        const vec3 line = glm::normalize(offset), out = SquareTo(line, bend);
        // Bones of 0.3 and 0.25 span at most 0.55, so a goal 0.8 away leaves the limb straight and
        // short of it. The small margin keeps the span above zero, as it is divided by below.
        const float span = std::clamp(glm::length(offset), std::abs(upper - lower) + 1e-4f, upper + lower);
        // The law of cosines. With bones of 3 and 4 and a span of 5, `along` is (9 - 16 + 25) / 10
        // = 1.8 and the joint stands 2.4 off the line.
        const float along = (upper * upper - lower * lower + span * span) / (2 * span);
        const vec3 joint = line * along + out * std::sqrt(std::max(upper * upper - along * along, 0.0f));

        // Both axes are square to the plane in which the limb bends. Matching them as well as the
        // bones' directions keeps the bones from twisting.
        const vec3 hinge = glm::cross(line, out), hingeRest = glm::cross(upperRest + lowerRest, limb.bend);
        SetMotion(limb.bones[0], Orientation(joint, hinge) * glm::inverse(Orientation(upperRest, hingeRest)));
        // Set after the upper bone, whose new rotation `SetMotion` divides out.
        SetMotion(limb.bones[1],
                  Orientation(line * span - joint, hinge) * glm::inverse(Orientation(lowerRest, hingeRest)));
    }

    std::vector<Placement> locals;

private:
    int Parent(int bone) const { return skeleton.bones[bone].parent; }

    const Skeleton& skeleton;
};

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

void PlaceLimb(Figure& figure, const Limb& limb, int index, std::span<const WeightedPose> poses, const Pose& sum) {
    const int end = limb.bones[2];
    vec3 position(0), bend(0);
    for (const auto& [pose, weight] : poses) {
        const LimbGoal* goal = Lookup(pose->goals, index);
        const Placement motion = figure.Motion(goal ? goal->carrier : limb.bones[0]);
        // A pose without a goal votes for where the bone changes alone put the end. At weights of
        // 0.25 with a goal and 0.75 without, the end goes a quarter of the way to it.
        position += (goal ? motion * goal->position : figure.World(end).position) * weight;
        bend += glm::normalize(motion.rotation * (goal ? goal->bend : limb.bend)) * weight;
    }
    if (const vec3* nudge = Lookup(sum.nudges, index)) position += *nudge;
    figure.Reach(limb, position, bend);

    // Read after `Reach`, so that an end without a rotation of its own turns with the bent lower
    // bone.
    const glm::quat following = figure.Motion(limb.bones[1]).rotation;
    glm::quat rotation(0, 0, 0, 0);
    for (const auto& [pose, weight] : poses) {
        const LimbGoal* goal = Lookup(pose->goals, index);
        const glm::quat own =
            goal && goal->rotation ? figure.Motion(goal->carrier).rotation * *goal->rotation : following;
        // A quaternion and its negative are the same rotation, so those facing away from
        // `following` are flipped, or they would cancel out in the sum.
        rotation += own * (glm::dot(own, following) < 0 ? -weight : weight);
    }
    const BoneChange* change = Lookup(sum.bones, end);
    // `SetMotion` overwrites the turn that the constructor gave the end, so it is applied again
    // here.
    figure.SetMotion(end, glm::normalize(rotation) * Rotation(change ? change->turn : vec3(0)));
}

}  // namespace

void Pose::Add(const Pose& other, float weight) {
    for (const auto& [bone, change] : other.bones) {
        // Turns are summed as angles: half of 90 degrees and half of 30 make 60.
        bones[bone].turn += change.turn * weight;
        bones[bone].move += change.move * weight;
    }
    for (const auto& [limb, goal] : other.goals) goals[limb] = goal;
    for (const auto& [limb, nudge] : other.nudges) nudges.try_emplace(limb, 0.0f).first->second += nudge * weight;
    for (const auto& [shape, amount] : other.shapes) shapes[shape] += amount * weight;
}

SolvedPose Solve(const Skeleton& skeleton, std::span<const Limb> limbs, std::span<const WeightedPose> poses,
                 const Pose& extra) {
    Pose sum = extra;
    for (const auto& [pose, weight] : poses) sum.Add(*pose, weight);
    Figure figure(skeleton, sum);
    // Limbs are placed in list order, so a goal carried by a bone of another limb sees that limb
    // bent only if it comes earlier.
    for (int limb = 0; limb < std::ssize(limbs); ++limb)
        if (sum.goals.contains(limb) || sum.nudges.contains(limb)) PlaceLimb(figure, limbs[limb], limb, poses, sum);
    return {std::move(figure.locals), std::move(sum.shapes)};
}

glm::quat Orientation(vec3 aim, vec3 face) {
    const vec3 z = glm::normalize(aim), y = SquareTo(z, glm::normalize(face));
    // The first column is y cross z, in that order, so that the matrix is a rotation and not a
    // reflection.
    return glm::quat_cast(glm::mat3(glm::cross(y, z), y, z));
}

}  // namespace Bake::Models
