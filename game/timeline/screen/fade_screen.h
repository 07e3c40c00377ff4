#pragma once

#include "engine/base/color.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct FadeScreenParameter {
    Engine::Color fromColor = Engine::Color::Clear;
    Engine::Color toColor = Engine::Color::Black;
    bool isSameLastColor = false;  ///< Keep the front screen's colour and move only its alpha.

    void Describe(Engine::Fields& fields);
};

/// Fades the front screen over the clip's length and leaves it at the end colour. It keeps out of a scene change.
class FadeScreenBehaviour final : public ParameterBehaviour<FadeScreenParameter> {
private:
    void Act(Engine::Playable& playable) override;
};

class FadeScreenClip final : public ParameterClip<FadeScreenBehaviour> {};
class FadeScreenTrack final : public ActionTrack<FadeScreenClip, FadeScreenBehaviour> {};

/// The same for the back screen, at any time and always in the authored colours.
class FadeBackScreenBehaviour final : public ParameterBehaviour<FadeScreenParameter> {
private:
    void Act(Engine::Playable& playable) override;
};

class FadeBackScreenClip final : public ParameterClip<FadeBackScreenBehaviour> {};
class FadeBackScreenTrack final : public ActionTrack<FadeBackScreenClip, FadeBackScreenBehaviour> {};

}  // namespace Corvalen::TimelineAction
