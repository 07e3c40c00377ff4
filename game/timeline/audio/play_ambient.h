#pragma once

#include <string>

#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

/// Starts one of the field's ambient sounds, which goes on after the clip.
class PlayAmbientBehaviour final : public ActionBehaviour {
public:
    void Describe(Engine::Fields& fields);

private:
    void Act(Engine::Playable& playable) override;

    std::string ambientName;
    float fadeTime = 1;
};

class PlayAmbientClip final : public TemplateClip<PlayAmbientBehaviour> {
public:
    std::optional<float> Duration() const override { return 2.0f; }
};

class PlayAmbientTrack final : public ActionTrack<PlayAmbientClip, PlayAmbientBehaviour> {};

}  // namespace Corvalen::TimelineAction
