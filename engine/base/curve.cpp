/*
 * Evaluates a curve by finding the two keys around a time and blending their values and tangents
 * with a cubic Hermite polynomial.
 */
#include "engine/base/curve.h"

#include <algorithm>

namespace Engine {

Curve::Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime > startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return Curve({{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`, so `from.time <= time < next->time` and `length`
    // cannot be 0, even where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = next[-1];
    const float length = next->time - from.time;
    const float t = (time - from.time) / length;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           length * t * rest * (from.outTangent * rest - next->inTangent * t);
}

}  // namespace Engine
