#pragma once

#include <unordered_map>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/transform.h"

namespace Engine {

/// The values in the scene that one animator's clips reach, and the pose that it builds from them in each step.
class AnimatedValues {
public:
    /// A bound clip, or none, at a time within its length.
    struct Moment {
        const AnimationClip* clip = nullptr;
        float time = 0;
    };

    explicit AnimatedValues(Ref<Transform> root) : root(std::move(root)) {}

    /// Finds the clip's targets. What a value holds when it is first reached is what it rests at. A hand-written
    /// channel without a target gives an error line.
    void Bind(const AssetRef<AnimationClip>& clip);
    /// Has the transform's rotation rewritten in every step, driven or not.
    void AddBone(const Ref<Transform>& bone);

    /// Starts a pose with every value at rest.
    void BeginPose();
    /// Lays a clip over the pose so far.
    void Lay(Moment moment, float weight);
    /// Lays a mixture of clips in its place: the first, then each further one with its `share` of the whole so far.
    void BeginCrossFade(Moment from);
    void CrossFadeTo(Moment to, float share);
    void LayCrossFade(float weight);
    /// Writes what the pose drives and, unless `keepValues`, what the last one drove.
    void WritePose(bool keepValues);

    /// Makes the clip's values the resting ones.
    void RestAt(Moment moment);

private:
    enum class Kind { Position = 0, Rotation = 1, Scale = 2, Active = 3, Enabled = 4, Bool = 5, Int = 6, Floats = 7 };

    struct Target {
        Kind kind;
        Ref<Component> component;
        void* address = nullptr;
        int width = 1;
        bool isBone = false;
        unsigned lastDriven = 0;
    };
    /// A rotation is held as a quaternion.
    struct Value {
        Vector4 numbers{};
        unsigned driven = 0;  ///< One bit for each element.
    };
    using Pose = std::vector<Value>;
    struct BoundClip {
        AssetRef<AnimationClip> clip;
        std::vector<int> targets;  ///< For each channel; -1 for none.
    };

    std::optional<Target> FindTarget(const AnimationChannel& channel) const;
    static std::optional<Target> FindTarget(Component& component, std::string_view property);
    int AddTarget(const Target& target);
    static Vector4 Read(const Target& target);
    static void Write(const Target& target, Vector4 numbers);
    void Apply(Moment moment, Pose& onto) const;
    void Mix(Pose& onto, const Pose& other, float share) const;

    Ref<Transform> root;
    std::unordered_map<const AnimationClip*, BoundClip> boundClips;
    std::vector<Target> targets;
    Pose rest;
    Pose pose;
    Pose fromPose;
    Pose toPose;
};

}  // namespace Engine
