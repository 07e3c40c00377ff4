#pragma once

#include "game/devices/xr/xr_manager.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

/// Recentres the view. The track's mixer does so too: when the sequence starts, and after every resume.
class TrackingResetBehaviour final : public ActionBehaviour {
public:
    TrackingResetBehaviour() { Initialize(); }

private:
    void Act(Engine::Playable&) override { EngineLibrary::XR::XRManager::Instance().Recenter(); }
};

class TrackingResetClip final : public TemplateClip<TrackingResetBehaviour> {};
class TrackingResetTrack final : public ActionTrack<TrackingResetClip, TrackingResetBehaviour> {};

}  // namespace Corvalen::TimelineAction
