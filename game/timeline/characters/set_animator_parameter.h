/*
 * Declares a track whose clips set or add to one int parameter of an animator. The parameter
 * object holds the key, the way of writing and the number, and the behaviour's Write applies them.
 */
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct SetAnimatorParameterParameter {
    // Set ignores the present value, while Add needs it: Add with -1 counts down by one.
    enum class SetTypeDefine { Set = 0, Add = 1 };

    // An empty key makes Write return false and leave the animator alone.
    std::string keyName;
    SetTypeDefine setType = SetTypeDefine::Set;
    int value = 0;

    void Describe(Engine::Fields& fields);
};

/// Sets or adds to an int parameter of the bound animator.
class SetAnimatorParameterBehaviour final : public WriteOnceBehaviour<SetAnimatorParameterParameter>,
                                            public Bound<Engine::Animator> {
private:
    bool Write() override;
};

class SetAnimatorParameterClip final : public ParameterClip<SetAnimatorParameterBehaviour> {
public:
    std::optional<float> Duration() const override { return 0.1f; }
};

class SetAnimatorParameterMixerBehaviour final : public BindingMixer<SetAnimatorParameterBehaviour> {};
class SetAnimatorParameterTrack final
    : public ActionTrack<SetAnimatorParameterClip, SetAnimatorParameterMixerBehaviour> {};

}  // namespace Corvalen::TimelineAction
