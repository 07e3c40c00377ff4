#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/object.h"

namespace Engine {

class Animator;

/// The number that stands for a state's name; the same in every run.
constexpr int StateHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

struct AnimatorStateInfo {
    int shortNameHash = 0;
    /// 0 at the state's start and 1 at its clip's end; it keeps growing, whether the clip loops or not.
    float normalizedTime = 0;
    float length = 0;  ///< Seconds.

    bool IsName(std::string_view name) const { return shortNameHash == StateHash(name); }
};

/// A hook on a state of a controller, registered like any other type. All animators of the controller share it.
/// When the state changes, the old state's exit comes before the new one's entry, and both inside `Play`.
class StateMachineBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace Engine
