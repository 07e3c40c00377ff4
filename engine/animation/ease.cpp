/*
 * Reshapes a progress value by a chosen curve. The ends are settled before a curve is picked, so
 * the formulas run only strictly between 0 and 1.
 */
#include "engine/animation/ease.h"

#include "engine/base/math.h"

namespace Engine {
namespace {

// Below 0 until t reaches 1.7 / 2.7, about 0.63: at 0.5 it gives 0.25 * (1.35 - 1.7) = -0.0875.
float InBack(float t) {
    constexpr float Overshoot = 1.7f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

float OutBounce(float t) {
    // A fall and three ever lower arcs of the same parabola, on a scale where the fall takes 1.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    // `Step` relies on this to reach 1, and `OutElastic` would otherwise end near 1.0005.
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(1 - t);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * Pi / 3);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}

}  // namespace Engine
