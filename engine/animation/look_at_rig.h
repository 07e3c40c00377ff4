#pragma once

#include <vector>

#include "engine/scene/transform.h"

namespace Engine {

/// Each from 0 to 1.
struct LookAtWeights {
    float weight = 0;  ///< Scales the three shares.
    float body = 0;
    float head = 1;
    float eyes = 0;
    float clamp = 0.5f;  ///< 0 leaves the look free, 0.5 keeps it within 90 degrees, 1 holds it still.
};

/// The bones that turn a character towards a point, on top of its animated pose.
class LookAtRig {
public:
    void Describe(Fields& fields);

    /// Notes which way each bone faces; the character must be in its authored pose, looking along `root`'s z axis.
    void Calibrate(const Transform& root);
    std::vector<Ref<Transform>> Bones() const;
    void Apply(const Transform& root, Vector3 target, const LookAtWeights& weights) const;

private:
    std::vector<Ref<Transform>> body;  ///< From the hips up, like `head`.
    std::vector<Ref<Transform>> head;
    std::vector<Ref<Transform>> eyes;
    float maxEyeAngle = 15;

    Ref<Transform> face;
    Vector3 faceAxis = ForwardAxis;
    std::vector<Vector3> eyeAxes;
};

}  // namespace Engine
