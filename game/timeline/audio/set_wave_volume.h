/*
 * Declares the settings of a fade to a common volume and the timeline types that run it.
 */
#pragma once

#include <string_view>

#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct SetWaveVolumeParameter {
    // With the defaults, an untouched clip fades to silence.
    float volume = 0;
    float fadeTime = 1;

    void Describe(Engine::Fields& fields);
};

/// Fades the sounds of the lake to one volume.
class SetWaveVolumeBehaviour final : public ParameterBehaviour<SetWaveVolumeParameter> {
private:
    void Act(Engine::Playable& playable) override;
    // Changes nothing in the behaviour, since each fade runs in its own routine.
    void FadeWave(std::string_view keyName) const;
};

class SetWaveVolumeClip final : public ParameterClip<SetWaveVolumeBehaviour> {};
class SetWaveVolumeTrack final : public ActionTrack<SetWaveVolumeClip, SetWaveVolumeBehaviour> {};

}  // namespace Corvalen::TimelineAction
