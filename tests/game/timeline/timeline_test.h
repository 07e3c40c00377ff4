/*
 * Base for timeline tests: it wraps a YAML clip list in a Timeline asset, plays it on the current
 * field's director and steps frames. A field must be entered first, since the director is a
 * component of it.
 */
#pragma once

#include "engine/sequencer/playable_director.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/gaze/reticle_pointer.h"
#include "tests/support/playing_test.h"

/// Timelines given as text, on the director of a field in the real playing scene.
class TimelineTest : public PlayingTest {
protected:
    static constexpr char PalumaLine[] = "SUB1_Tutorial_Call_0020_1";
    static constexpr char PalumaVoice[] = "VO_1_Tutorial_Call_02";
    static constexpr char PlayerLine[] = "SUB2_039_0010_1";
    static constexpr char PlayerVoice[] = "VO_02_039_0010_01";

    // Looked up on each call, so after a field change it returns the new field's director.
    static Engine::Ref<Engine::PlayableDirector> Director() {
        return TheField()->GetComponent<Engine::PlayableDirector>();
    }
    static auto Audio() { return Corvalen::EngineLibrary::AudioManager::Instance(); }
    static auto Fade() { return Common::FadeManager::Instance(); }
    static int Value(std::string_view key) { return RunValues().GetUserActionValue(key); }
    static bool TakesGaze() { return ThePlayer()->GetReticlePointer()->IsRecieveGaze(); }

    // The clips may be a flow list in brackets or block lines that begin with a line break.
    static Engine::AssetRef<Engine::Timeline> AddTimeline(const std::string& name, const std::string& clips) {
        Engine::Assets::AddFile(name + ".yaml", "type: Timeline\nclips: " + clips);
        return Engine::Assets::Load<Engine::Timeline>(name);
    }

    /// Returns after the first frame.
    void Play(const std::string& clips) {
        Director()->Play(AddTimeline("Sequence", clips));
        Step();
    }

    void PlayToEnd() {
        // A paused sequence is not playing either, so the end is told by the graph.
        ASSERT_TRUE(StepUntil([] { return !Director()->IsGraphValid(); }));
    }

    void PauseAndResume() {
        Director()->Pause();
        Step();
        Director()->Resume();
        Step();
    }
};
