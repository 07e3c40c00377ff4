#pragma once

#include <string>

#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct SubtitlesParameter {
    std::string textID;
    bool isBarrierFree = false;  ///< Shown only with the barrier-free option.
    bool isFront = false;        ///< Drawn over the scene.
    bool isStick = false;        ///< Fixed to the view, as every line is outside the headset view.
    float offsetZ = 0;

    void Describe(Engine::Fields& fields);
};

/// Shows a line for the clip's length. As the track's mixer it also hides the text when the sequence pauses or stops.
class SubtitlesBehaviour final : public ParameterBehaviour<SubtitlesParameter> {
public:
    void OnClipStop(Engine::Playable& playable, const Engine::FrameData& frame) override;
    void OnGraphStop(Engine::Playable& playable) override;

private:
    void Act(Engine::Playable& playable) override;
};

class SubtitlesClip final : public ParameterClip<SubtitlesBehaviour> {};
class SubtitlesTrack final : public ActionTrack<SubtitlesClip, SubtitlesBehaviour> {};

}  // namespace Corvalen::TimelineAction
