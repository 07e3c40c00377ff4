/*
 * Swings chains of bones as damped springs on top of the pose that animation leaves in their
 * transforms. SpringSystem runs two steps a frame over the enabled components: the Input step puts
 * back the rotations saved by the last swing, and the Dynamics step saves the new ones and turns
 * the bones towards their simulated tips. The bone list has parents before children, so a child
 * starts from where its parent has already been turned. Tips, goals and velocities are in world
 * space and carry over from frame to frame.
 */
#include "engine/animation/spring_bones.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/scene/active_list.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

/// Longer frames are divided, which keeps the springs stable and alike at any frame rate.
constexpr float LongestStep = 1.0f / 120;
/// A pose that moves further in one frame was placed there, and must not whip the chain about.
constexpr float JumpDistance = 0.5f;

}  // namespace

class SpringSystem {
public:
    SpringSystem() {
        // Each frame starts from the plain pose, since a bone that no clip drives is not rewritten.
        Application::AddStep(Phase::Input, [this] { springs.ForEach([](SpringBones& each) { each.RestorePose(); }); });
        Application::AddStep(Phase::Dynamics,
                             [this] { springs.ForEach([](SpringBones& each) { each.Swing(Time::DeltaTime()); }); });
    }

    ActiveList<SpringBones> springs;
};

void SpringBones::Sphere::Describe(Fields& fields) {
    fields("bone", bone);
    fields("offset", offset);
    fields("radius", radius);
}

void SpringBones::Describe(Fields& fields) {
    fields("roots", roots);
    fields("stiffness", stiffness);
    fields("damping", damping);
    fields("gravity", gravity);
    fields("maxAngle", maxAngle);
    fields("colliders", colliders);
    fields("dynamicRatio", dynamicRatio);
}

void SpringBones::Awake() {
    CollectBones();
}

void SpringBones::OnEnable() {
    RunWide<SpringSystem>().springs.Add(this);
}

// The bones go back to the pose at once. Clearing isMoving makes the first swing after the next
// enabling start at rest instead of from old tips.
void SpringBones::OnDisable() {
    RunWide<SpringSystem>().springs.Remove(this);
    RestorePose();
    isMoving = false;
}

void SpringBones::CollectBones() {
    // A second call must not rebuild the list, which would lose the marks and the spring state
    // held in it.
    if (!bones.empty()) return;
    for (const Ref<Transform>& root : roots)
        if (root) AddChain(root);
}

void SpringBones::AddChain(const Ref<Transform>& transform) {
    // The last bone of a chain is taken to go on the way it came.
    const Vector3 localTip = transform->ChildCount() > 0
                                 ? transform->GetChild(0)->LocalPosition()
                                 : glm::conjugate(transform->LocalRotation()) * transform->LocalPosition();
    // A tip without a direction leaves nothing to turn, so such a bone is left out, though its
    // children are still visited.
    if (Normalized(localTip) != Vector3{}) bones.push_back({.transform = transform, .localTip = localTip});
    for (const Ref<Transform>& child : transform->Children()) AddChain(child);
}

std::vector<std::string> SpringBones::BoneNames() {
    CollectBones();
    std::vector<std::string> names;
    for (const Bone& bone : bones)
        if (bone.transform) names.push_back(bone.transform->Name());
    return names;
}

void SpringBones::SetAnimatedBones(const std::vector<std::string>& names) {
    // Marks may be set before Awake, and would then fall on an empty list.
    CollectBones();
    for (Bone& bone : bones)
        bone.isAnimated = bone.transform && std::ranges::find(names, bone.transform->Name()) != names.end();
}

std::vector<std::string> SpringBones::AnimatedBones() const {
    std::vector<std::string> names;
    for (const Bone& bone : bones)
        if (bone.isAnimated && bone.transform) names.push_back(bone.transform->Name());
    return names;
}

void SpringBones::Swing(float seconds) {
    for (Bone& bone : bones)
        if (bone.transform) Swing(bone, seconds);
    isMoving = true;
    isTurned = true;
}

void SpringBones::Swing(Bone& bone, float seconds) const {
    Transform& transform = *bone.transform;
    // This has to be read before the bone is turned below, since RestorePose writes it back.
    bone.posed = transform.LocalRotation();
    const Vector3 pivot = transform.Position();
    const Vector3 goal = transform.TransformPoint(bone.localTip);
    if (!isMoving || glm::distance(goal, bone.goal) > JumpDistance) {
        bone.tip = bone.goal = goal;
        bone.velocity = {};
    }

    // A frame of 0.02 s gives 2.4, so 3 steps of about 0.0067 s, with the goal lagging by 2/3, 1/3
    // and then none of the frame's movement. A frame of zero seconds takes no step, so nothing is
    // divided by zero, and the old tip still turns the bone.
    const int steps = static_cast<int>(std::ceil(seconds / LongestStep));
    for (int i = 1; i <= steps; ++i) {
        const float step = seconds / static_cast<float>(steps);
        // The pose is taken to have moved evenly through the frame.
        const Vector3 lag = (bone.goal - goal) * (1 - static_cast<float>(i) / static_cast<float>(steps));
        const Vector3 pull = (goal + lag - bone.tip) * stiffness + gravity;
        // Dividing by the damping, rather than subtracting it, cannot reverse the velocity however
        // strong it is. With damping 6 and a step of 1/120, the divisor is 1.05.
        const Vector3 velocity = (bone.velocity + pull * step) / (1 + damping * step);
        const Vector3 tip = Constrain(bone.tip + velocity * step, pivot + lag, goal + lag);
        // Taken from the move that the constraints allowed, so that a tip held by a sphere or the
        // angle limit does not store up speed.
        bone.velocity = (tip - bone.tip) / step;
        bone.tip = tip;
    }
    bone.goal = goal;

    // The turn is in world space and therefore goes to the left of the current rotation. A marked
    // bone shows only the dynamicRatio part of it, while its simulated tip keeps the full swing.
    const Quaternion turn = FromToRotation(goal - pivot, bone.tip - pivot);
    transform.SetRotation(Slerp(IdentityRotation, turn, bone.isAnimated ? dynamicRatio : 1) * transform.Rotation());
}

// Pushes the tip out of the spheres in their order, then brings it back to the bone's length and
// within maxAngle of the pose. Length and angle come last, so they have the final say. A swing of
// 60 against a limit of 45 keeps 0.75 of its turn.
Vector3 SpringBones::Constrain(Vector3 tip, Vector3 pivot, Vector3 goal) const {
    for (const Sphere& sphere : colliders) {
        if (!sphere.bone) continue;
        const Vector3 centre = sphere.bone->TransformPoint(sphere.offset);
        if (glm::distance(tip, centre) < sphere.radius) tip = centre + Normalized(tip - centre) * sphere.radius;
    }
    const Vector3 posed = goal - pivot;
    const Vector3 swung = Normalized(tip - pivot) * glm::length(posed);
    const float angle = Angle(posed, swung);
    return pivot + (angle <= maxAngle
                        ? swung
                        : Slerp(IdentityRotation, FromToRotation(posed, swung), maxAngle / angle) * posed);
}

void SpringBones::RestorePose() {
    // The flag is cleared on the way, so a call without a swing since the last one writes nothing
    // over the pose.
    if (!std::exchange(isTurned, false)) return;
    for (const Bone& bone : bones)
        if (bone.transform) bone.transform->SetLocalRotation(bone.posed);
}

}  // namespace Engine
