/*
 * Switches a bound lip sync component off when the clip acts, and on again when the clip or the
 * graph stops.
 */
#pragma once

#include "game/timeline/lip_sync_component.h"
#include "game/timeline/track_scheme.h"

namespace Corvalen::TimelineAction {

/// Keeps a character's mouth from following its voice for the clip's length.
class DisableLipSyncBehaviour final : public ActionBehaviour, public Bound<EngineLibrary::LipSync::LipSyncComponent> {
public:
    void OnClipStop(Engine::Playable&, const Engine::FrameData&) override { SetEnabled(true); }
    // A graph may stop while the play head is still inside a clip, so the mouth is released here
    // as well. Enabling it twice leaves the same state.
    void OnGraphStop(Engine::Playable&) override { SetEnabled(true); }

private:
    void Act(Engine::Playable&) override { SetEnabled(false); }

    void SetEnabled(bool isEnabled) {
        // With nothing bound, both the start and the stop do nothing.
        if (bound) bound->SetEnabled(isEnabled);
    }
};

class DisableLipSyncClip final : public TemplateClip<DisableLipSyncBehaviour> {};
class DisableLipSyncMixerBehaviour final : public BindingMixer<DisableLipSyncBehaviour> {};
class DisableLipSyncTrack final : public ActionTrack<DisableLipSyncClip, DisableLipSyncMixerBehaviour> {};

}  // namespace Corvalen::TimelineAction
