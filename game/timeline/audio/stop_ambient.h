#pragma once

#include <string>

#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

/// Stops the named ambient sound, or all of them when it names none.
class StopAmbientBehaviour final : public ActionBehaviour {
public:
    void Describe(Engine::Fields& fields);

private:
    void Act(Engine::Playable& playable) override;

    std::string stopAmbientName;
    float fadeTime = 1;
    bool useAudioMixer = false;  ///< Stop all by silencing their mixer group, which then stays silent.
};

class StopAmbientClip final : public TemplateClip<StopAmbientBehaviour> {
public:
    std::optional<float> Duration() const override { return 2.0f; }
};

class StopAmbientTrack final : public ActionTrack<StopAmbientClip, StopAmbientBehaviour> {};

}  // namespace Corvalen::TimelineAction
