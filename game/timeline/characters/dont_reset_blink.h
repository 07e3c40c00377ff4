#pragma once

#include "game/gaze/characters/auto_eye_blink.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

/// Lets a character's blinking resume after the sequence without a reset of its eyes. Only the track's mixer holds the
/// binding, so where the clips lie makes no difference.
class DontResetBlinkBehaviour final : public ActionBehaviour, public Bound<ModelController::AutoEyeBlink> {
public:
    void OnGraphStop(Engine::Playable&) override {
        if (bound) bound->SetIsDontResetRestartAutoEyeBlink(true);
    }
};

class DontResetBlinkClip final : public TemplateClip<DontResetBlinkBehaviour> {
public:
    std::optional<float> Duration() const override { return 1.0f; }
};

class DontResetBlinkTrack final : public ActionTrack<DontResetBlinkClip, DontResetBlinkBehaviour> {};

}  // namespace Corvalen::TimelineAction
