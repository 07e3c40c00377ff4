/*
 * Declares a track whose clips set or add to one user action value. It needs no binding, so the
 * behaviour class is also the track's mixer.
 */
#pragma once

#include <string>

#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct SetActionProgressParameter {
    enum class SetTypeDefine { Set = 0, Add = 1 };

    // With an empty key, Write changes nothing and returns false.
    std::string keyName;
    SetTypeDefine setType = SetTypeDefine::Set;
    int value = 0;

    void Describe(Engine::Fields& fields);
};

/// Sets or adds to a visit value.
class SetActionProgressBehaviour final : public WriteOnceBehaviour<SetActionProgressParameter> {
private:
    bool Write() override;
};

class SetActionProgressClip final : public ParameterClip<SetActionProgressBehaviour> {
public:
    std::optional<float> Duration() const override { return 0.1f; }
};

class SetActionProgressTrack final : public ActionTrack<SetActionProgressClip, SetActionProgressBehaviour> {};

}  // namespace Corvalen::TimelineAction
