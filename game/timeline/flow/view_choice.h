/*
 * Shows or hides the choice area of a bound component, as the clip's flag says.
 */
#pragma once

#include "game/gaze/decisions/choice_action_component.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

struct ViewChoiceParameter {
    // False closes the window. The behaviour does nothing of its own when the clip stops, so
    // opening and closing take a clip each.
    bool isView = true;

    void Describe(Engine::Fields& fields) { fields("isView", isView); }
};

/// Opens or closes a choice window.
class ViewChoiceBehaviour final : public ParameterBehaviour<ViewChoiceParameter>,
                                  public Bound<ModelController::ChoiceActionComponent> {
private:
    void Act(Engine::Playable&) override {
        // Without a bound component the clip has no effect.
        if (bound) bound->ViewChoiceArea(parameter->isView);
    }
};

class ViewChoiceClip final : public ParameterClip<ViewChoiceBehaviour> {
public:
    std::optional<float> Duration() const override { return 0.5f; }
};

class ViewChoiceMixerBehaviour final : public BindingMixer<ViewChoiceBehaviour> {};
class ViewChoiceTrack final : public ActionTrack<ViewChoiceClip, ViewChoiceMixerBehaviour> {};

}  // namespace Corvalen::TimelineAction
