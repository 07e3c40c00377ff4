#pragma once

#include <map>
#include <span>

#include "tools/bake/models/skeleton.h"

namespace Bake::Models {

/// Two bones and an end (an arm or a leg) that a pose places by where the end should be.
struct Limb {
    std::string name;
    std::array<int, 3> bones{};
    int carrier = -1;     ///< The bone that carries its goals unless they name another; -1 for the model.
    vec3 bend{0, 0, 1};   ///< Where the middle joint points at rest.
    vec3 aim{0, 0, 1};    ///< Where the end points at rest.
    vec3 face{0, -1, 0};  ///< Where its palm or sole faces at rest.
};

/// Given for the skeleton at rest, and then carried along by a bone.
struct LimbGoal {
    int carrier = -1;
    vec3 position{0};
    vec3 bend{0, 0, 1};
    std::optional<glm::quat> rotation;  ///< Of the end, from rest; without one it follows the limb.
};

struct BoneChange {
    vec3 turn{0};  ///< Euler degrees about the model's axes as they are at rest.
    vec3 move{0};
};

/// A departure from rest. Bones and limbs are keyed by their index.
struct Pose {
    std::map<int, BoneChange> bones;
    std::map<int, LimbGoal> goals;
    std::map<int, vec3> nudges;  ///< Added to the position of a limb's goal.
    std::map<std::string, float> shapes;

    /// Adds `weight` times the other pose. Its goals replace these whatever the weight.
    void Add(const Pose& other, float weight = 1);
};

struct WeightedPose {
    const Pose* pose;
    float weight;
};

struct SolvedPose {
    std::vector<Placement> bones;  ///< Each relative to its parent.
    std::map<std::string, float> shapes;
};

/// Blends poses whose weights add up to 1, adds `extra`, and bends the limbs to their goals. Goals are blended before
/// the limbs are bent, so a foot that two poses plant in one place stays there between them.
SolvedPose Solve(const Skeleton& skeleton, std::span<const Limb> limbs, std::span<const WeightedPose> poses,
                 const Pose& extra);

/// The rotation that takes +z to `aim` and +y as near to `face` as it can.
glm::quat Orientation(vec3 aim, vec3 face);

}  // namespace Bake::Models
