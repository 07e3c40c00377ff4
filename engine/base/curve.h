#pragma once

#include <vector>

namespace Engine {

/// A value over time, as cubic segments between keys. It holds its end values outside the keys; an empty curve is 0.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;   ///< Slope on arriving, in value per second.
        float outTangent = 0;  ///< Slope on leaving.
    };

    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace Engine
