/*
 * Declares a track whose clips change the icon, the decision time or both on a gaze target. Each
 * value in the parameter has a flag beside it, and Act uses the value only when that flag is set.
 */
#pragma once

#include "game/gaze/targets/gazed_at_base_action.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct ChangeGazedAtInfoParameter {
    // A clip left at its defaults changes the icon to Default and keeps the time.
    bool isChangeReticleIcon = true;
    ModelController::GazedAtInfo::ReticleIconType iconType = ModelController::GazedAtInfo::ReticleIconType::Default;
    bool isChangeGazeDecisionTime = false;
    // Has no effect while isChangeGazeDecisionTime is false.
    float gazeDecisionTime = 1.5f;

    void Describe(Engine::Fields& fields);
};

/// Changes a gaze target's icon or decision time for the rest of its life.
class ChangeGazedAtInfoBehaviour final : public ParameterBehaviour<ChangeGazedAtInfoParameter>,
                                         public Bound<ModelController::GazedAtBaseAction> {
private:
    void Act(Engine::Playable& playable) override;
};

class ChangeGazedAtInfoClip final : public ParameterClip<ChangeGazedAtInfoBehaviour> {
public:
    // Act does its work in one call, so the length has no bearing on the result.
    std::optional<float> Duration() const override { return 1.0f / 30; }
};

class ChangeGazedAtInfoMixerBehaviour final : public BindingMixer<ChangeGazedAtInfoBehaviour> {};
class ChangeGazedAtInfoTrack final : public ActionTrack<ChangeGazedAtInfoClip, ChangeGazedAtInfoMixerBehaviour> {};

}  // namespace Corvalen::TimelineAction
