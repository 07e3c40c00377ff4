#pragma once

namespace Engine {

enum class Ease {
    Linear = 0,
    Step = 1,  ///< Stays at the start until the very end.
    In = 2,
    Out = 3,
    InOut = 4,
    InBack = 5,
    OutBack = 6,
    OutElastic = 7,
    OutBounce = 8,
};

/// Maps 0 to 0 and 1 to 1; the back and elastic eases leave that range in between.
float ApplyEase(Ease ease, float t);

}  // namespace Engine
