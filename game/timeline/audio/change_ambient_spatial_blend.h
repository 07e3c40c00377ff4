/*
 * Declares the timeline action that changes one ambient sound's spatial blend, with the clip and
 * track types that carry it.
 */
#pragma once

#include <string>

#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

/// Moves an ambient sound between being heard everywhere (0) and from its place (1).
class ChangeAmbientSpatialBlendBehaviour final : public ActionBehaviour {
public:
    void Describe(Engine::Fields& fields);

private:
    void Act(Engine::Playable& playable) override;

    std::string ambientName;
    float toValue = 1;
    float changeTime = 1;
};

class ChangeAmbientSpatialBlendClip final : public TemplateClip<ChangeAmbientSpatialBlendBehaviour> {
public:
    // This length does not follow `changeTime`: a change of 3 is passed on as 3 while the clip
    // still reports 1.
    std::optional<float> Duration() const override { return 1.0f; }
};

class ChangeAmbientSpatialBlendTrack final
    : public ActionTrack<ChangeAmbientSpatialBlendClip, ChangeAmbientSpatialBlendBehaviour> {};

}  // namespace Corvalen::TimelineAction
