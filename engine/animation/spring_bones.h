#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// Lets chains of bones (hair, cloth, ears) swing after the finished pose, on scaled time (docs/animation.md).
class SpringBones final : public Component {
public:
    /// Every bone of every chain.
    std::vector<std::string> BoneNames();
    /// Marks these bones as following the animation; all others spring freely.
    void SetAnimatedBones(const std::vector<std::string>& names);
    std::vector<std::string> AnimatedBones() const;

    /// How much of the spring motion the marked bones still show, from 0 to 1.
    float DynamicRatio() const { return dynamicRatio; }
    void SetDynamicRatio(float ratio) { dynamicRatio = Clamp01(ratio); }

    void Describe(Fields& fields) override;

private:
    friend class SpringSystem;

    struct Sphere {
        Ref<Transform> bone;
        Vector3 offset{};
        float radius = 0.1f;

        void Describe(Fields& fields);
    };
    struct Bone {
        Ref<Transform> transform;
        Vector3 localTip{};
        bool isAnimated = false;
        Quaternion posed = IdentityRotation;  ///< The local rotation before the spring turned it.
        Vector3 tip{};
        Vector3 velocity{};
        Vector3 goal{};  ///< Where the pose had the tip in the last step.
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CollectBones();
    void AddChain(const Ref<Transform>& transform);
    void Swing(float seconds);
    void Swing(Bone& bone, float seconds) const;
    Vector3 Constrain(Vector3 tip, Vector3 pivot, Vector3 goal) const;
    void RestorePose();

    std::vector<Ref<Transform>> roots;
    float stiffness = 60;
    float damping = 6;
    Vector3 gravity{};
    float maxAngle = 45;
    std::vector<Sphere> colliders;
    float dynamicRatio = 1;

    std::vector<Bone> bones;  ///< Parents before children.
    bool isMoving = false;
    bool isTurned = false;
};

}  // namespace Engine
