#pragma once

#include <string>

#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct ChangeBGMParameter {
    enum class ControllType { Play = 0, Stop = 1 };

    ControllType controll = ControllType::Play;
    std::string playBgmKey;
    float fadeTime = 1;
    bool isLoop = true;
    float startTime = 0;  ///< Seconds into the music.

    void Describe(Engine::Fields& fields);
};

/// Starts or stops the music, which goes on after the clip.
class ChangeBGMBehaviour final : public ParameterBehaviour<ChangeBGMParameter> {
private:
    void Act(Engine::Playable& playable) override;
};

class ChangeBGMClip final : public ParameterClip<ChangeBGMBehaviour> {};
class ChangeBGMTrack final : public ActionTrack<ChangeBGMClip, ChangeBGMBehaviour> {};

}  // namespace Corvalen::TimelineAction
