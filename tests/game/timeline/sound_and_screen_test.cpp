/*
 * Checks the clips that play sounds, ambience and music, fade the screen and show subtitle lines.
 * Each test plays its clips, steps to a moment inside or after them and then reads the audio
 * sources, the fade or the subtitles controller. Much of it concerns what outlives a clip: a
 * voice, a fade-out, music or an end colour may go on after the sequence, while a pause cuts bound
 * sounds and hides text.
 */
#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_ambient_controller.h"
#include "game/core/project_define.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/core/text/text_manager.h"
#include "game/playing/subtitles_controller.h"
#include "tests/game/timeline/timeline_test.h"

using namespace Engine;
using namespace Corvalen;

namespace {

class SoundAndScreenTracks : public TimelineTest {
protected:
    // The volume of 0.6 is what an ambient clip has to give back when its fade-out is over.
    static constexpr char SpeakerField[] = "children: [{name: Horn, components: {AudioSource: {volume: 0.6}}}]";

    static EngineLibrary::AudioAmbientController& Ambient() { return TheScene()->GetAudioAmbientController(); }
    static auto Subtitles() { return Player::SubtitlesController::Instance(); }

    // Waits until the key is playing before its source is read. EXPECT is used because a fatal
    // ASSERT works only in functions that return void.
    Ref<AudioSource> StartAmbient(const std::string& key) {
        Ambient().PlayAmbient(key, SkyboxTypeBit::Noon, {}, 0, 1, true);
        EXPECT_TRUE(StepUntil([&] { return Ambient().IsPlayingAmbient(key); }, 1));
        return Ambient().GetAmbientParameter(key)->audioSource;
    }
};

TEST_F(SoundAndScreenTracks, ABoundSoundIsCutByAPauseAndStartsOverOnResume) {
    Enter(SpeakerField);
    const auto speaker = Find<AudioSource>("Horn");
    for (const char* type : {"Se", "Voice"}) {
        Play(fmt::format("[PlayAudio: {{bind: Horn, audioClip: {}, audioType: {}}}]", PalumaVoice, type));
        // No length is given, so the clip lasts as long as its sound.
        EXPECT_EQ(Director()->GetTimeline()->Duration(), speaker->Clip()->Length());
        StepSeconds(0.4f);
        Director()->Pause();
        EXPECT_FALSE(speaker->IsPlaying());
        Director()->Resume();
        Step();
        EXPECT_TRUE(speaker->IsPlaying());
        // The pause came after 0.4 seconds, so a time below 0.1 means the sound started over.
        EXPECT_LT(speaker->Time(), 0.1f);
    }
}

TEST_F(SoundAndScreenTracks, AnUnboundVoiceOutlastsEvenAClipShorterThanAFrame) {
    Enter();
    // The clip can begin and end between two frames, and its voice must start all the same.
    Play(fmt::format("[PlayAudio: {{at: 0.02, length: 0.001, audioClip: {}, audioType: Voice}}]", PalumaVoice));
    PlayToEnd();
    EXPECT_TRUE(Audio()->SourceManager()->AudioSource2DVoice()->IsPlaying());
}

TEST_F(SoundAndScreenTracks, AnAmbientClipFadesAndGivesItsSourceItsVolumeBack) {
    Enter(SpeakerField);
    const auto speaker = Find<AudioSource>("Horn");
    Play(
        "[PlayAudio: {bind: Horn, audioClip: amb_fire, audioType: Ambient, length: 0.5, fadeinTime: 1, fadeoutTime: "
        "0.5}]");
    PlayToEnd();
    EXPECT_TRUE(speaker->IsPlaying());
    // The clip ends halfway through its 1 second fade-in, so the volume got to about 0.6 * 0.5 =
    // 0.3.
    EXPECT_LT(speaker->Volume(), 0.4f);
    StepSeconds(1);
    EXPECT_FALSE(speaker->IsPlaying());
    EXPECT_EQ(speaker->Volume(), 0.6f);
}

TEST_F(SoundAndScreenTracks, AmbientClipsSteerTheFieldsSounds) {
    Enter();
    const auto lake = StartAmbient("amb_1_0002");
    const auto fire = StartAmbient("amb_fire");
    // Registered with AddAmbient, unlike the two sounds above, which are already playing when the
    // sequence starts.
    Ambient().AddAmbient("amb_radio", SkyboxTypeBit::Noon, {}, 0, 1, true, true);
    // The key during: previous sets the wave and blend clips beside the first one, so the clips
    // fill 0 to 0.5, 0.5 to 1 and 1 to 1.5 seconds. The last one names no sound and stops those
    // that remain.
    Play(R"(
  - PlayAmbient: {ambientName: amb_radio, fadeTime: 0, length: 0.5}
  - SetWaveVolume: {volume: 0.25, fadeTime: 0.2, during: previous}
  - ChangeAmbientSpatialBlend: {ambientName: amb_fire, toValue: 0.5, changeTime: 0.2, during: previous}
  - StopAmbient: {stopAmbientName: amb_radio, fadeTime: 0.1, length: 0.5}
  - StopAmbient: {fadeTime: 0.1, length: 0.5})");
    StepSeconds(0.4f);
    EXPECT_TRUE(Ambient().IsPlayingAmbient("amb_radio"));
    EXPECT_EQ(lake->Volume(), 0.25f);
    EXPECT_EQ(fire->Volume(), 1);
    EXPECT_EQ(fire->SpatialBlend(), 0.5f);
    // Now at 0.9 seconds, inside the clip that stops only amb_radio.
    StepSeconds(0.5f);
    EXPECT_FALSE(Ambient().IsPlayingAmbient("amb_radio"));
    EXPECT_TRUE(fire->IsPlaying());
    PlayToEnd();
    EXPECT_FALSE(fire->IsPlaying() || lake->IsPlaying());

    const auto simmer = StartAmbient("amb_simmer");
    Play("[StopAmbient: {useAudioMixer: true, fadeTime: 0.1}]");
    PlayToEnd();
    EXPECT_FALSE(simmer->IsPlaying());
    // With useAudioMixer the fade also leaves its mark on the mixer, whose Ambient volume ends at
    // -80.
    EXPECT_EQ(Audio()->SourceManager()->GetMixerVolume(EngineLibrary::AudioManager::AudioType::Ambient), -80);
}

TEST_F(SoundAndScreenTracks, MusicGoesOnAfterItsClipUntilAnotherStopsIt) {
    Enter();
    Play("[ChangeBGM: {playBgmKey: bgm_night, startTime: 10, length: 0.5}]");
    PlayToEnd();
    // The music began at 10 and has run for the clip's 0.5 seconds.
    EXPECT_NEAR(Audio()->SourceManager()->AudioSourceBGM()->Time(), 10.5f, 0.1f);
    Play("[ChangeBGM: {controll: Stop, fadeTime: 0.2, length: 0.5}]");
    PlayToEnd();
    EXPECT_FALSE(Audio()->IsPlayingBGM());
}

TEST_F(SoundAndScreenTracks, FadesRunOverTheirClipAndKeepTheirEndColour) {
    Enter();
    // The Wait carries the sequence past the fade, so the check after it sees a colour that was
    // kept and not one still being written.
    Play("[FadeScreen: {fromColor: [1, 1, 1, 0], toColor: [1, 1, 1, 1], length: 1}, Wait: {length: 0.1}]");
    StepSeconds(0.5f);
    EXPECT_NEAR(Fade()->CurrentFrontColor().a, 0.5f, 0.05f);
    PlayToEnd();
    EXPECT_EQ(Fade()->CurrentFrontColor(), BaseProjectDefine::WhiteColor);

    Play(
        "[FadeScreen: {fromColor: [1, 0, 0, 1], toColor: [1, 0, 0, 0.5], isSameLastColor: true, length: 0.2}, Wait: "
        "{length: 0.1}]");
    PlayToEnd();
    // The clip's own red is not used: with isSameLastColor the white of the fade before stays, and
    // only the alpha of 0.5 comes from the clip.
    EXPECT_EQ(Fade()->CurrentFrontColor(), BaseProjectDefine::WhiteColor.WithAlpha(0.5f));
}

TEST_F(SoundAndScreenTracks, OnlyTheBackScreenFadesWhileASceneLoadIsPending) {
    Enter();
    // Has to come before Play, so that the load is already pending when both fades start in the
    // first frame.
    Common::GameSceneManager::Instance()->ChangeScene(Common::GameSceneType::PLAYING);
    Play("[FadeScreen: {fromColor: [0, 0, 0, 1]}, FadeBackScreen: {fromColor: [0, 0, 0, 1], at: 0}]");
    EXPECT_FALSE(Fade()->IsEnableFrontFade());
    EXPECT_TRUE(Fade()->IsEnableBackFade());
}

TEST_F(SoundAndScreenTracks, TheOptionsDecideWhichLinesShow) {
    using enum ParameterManager::SubtitlesType;
    struct Case {
        ParameterManager::SubtitlesType subtitles;
        bool isBarrierFreeOn, isPlayerVoiceOn;
        const char* line;
        bool isBarrierFreeLine, isShown;
    };
    // A character's line needs subtitles ON and, if it is a barrier-free line, that option as
    // well. The player's own line shows even with subtitles OFF as long as the player's voice is
    // off, since it would otherwise be lost.
    const Case cases[]{
        {ON, false, true, PalumaLine, false, true},   {ON, false, true, PalumaLine, true, false},
        {ON, true, true, PalumaLine, true, true},     {OFF, true, false, PalumaLine, true, false},
        {OFF, false, false, PlayerLine, false, true}, {OFF, false, true, PlayerLine, false, false},
    };
    Enter();
    for (const Case& each : cases) {
        Options().SetSubtitles(each.subtitles);
        Options().SetIsBarrierFreeSubtitlesON(each.isBarrierFreeOn);
        Options().SetIsPlayerVoiceON(each.isPlayerVoiceOn);
        Play(fmt::format("[Subtitles: {{textID: {}, isBarrierFree: {}, length: 0.5}}]", each.line,
                         each.isBarrierFreeLine));
        StepSeconds(0.3f);
        // The index of the row identifies the failing case; it works because each is a reference
        // into the array.
        EXPECT_EQ(Subtitles()->IsView(), each.isShown) << "case " << &each - cases;
        StepSeconds(0.6f);
        EXPECT_FALSE(Subtitles()->IsView());
    }
}

TEST_F(SoundAndScreenTracks, LinesFollowOneAnotherAndAPauseHidesTheirText) {
    Enter(SpeakerField);
    // IsView alone would not tell which of the two lines is up, so the text is compared as well.
    const auto shows = [&](const char* line) {
        return Subtitles()->IsView() &&
               Subtitles()->SubtitlesText()->GetText() == Common::TextManager::Instance().GetText(line);
    };
    Play(fmt::format("[Line: {{bind: Horn, textID: {}, voice: {}}}, Line: {{textID: {}, voice: {}}}]", PalumaLine,
                     PalumaVoice, PlayerLine, PlayerVoice));
    StepSeconds(0.3f);
    EXPECT_TRUE(shows(PalumaLine));
    Director()->Pause();
    StepSeconds(0.3f);
    EXPECT_FALSE(Subtitles()->IsView());
    Director()->Resume();
    StepSeconds(0.3f);
    EXPECT_TRUE(shows(PalumaLine));
    EXPECT_TRUE(Find<AudioSource>("Horn")->IsPlaying());

    // The second line has no bind, and its voice comes from the player's own source.
    ASSERT_TRUE(StepUntil([&] { return Audio()->SourceManager()->AudioSourcePlayerVoice()->IsPlaying(); }));
    StepSeconds(0.4f);
    EXPECT_TRUE(shows(PlayerLine));
    EXPECT_FALSE(Find<AudioSource>("Horn")->IsPlaying());
}

TEST_F(SoundAndScreenTracks, ASubtitleTrackHidesAnyLineWhenItsSequencePausesOrStops) {
    Enter();
    for (const auto interrupt : {&PlayableDirector::Pause, &PlayableDirector::Stop}) {
        // The clip at 5 seconds is not reached. The line on screen comes from the direct ViewText
        // call, and the track must hide it even so.
        Play(fmt::format("[Subtitles: {{textID: {}, at: 5}}]", PalumaLine));
        Subtitles()->ViewText(PlayerLine, true, true, 0);
        StepSeconds(0.3f);
        (*Director().*interrupt)();
        StepSeconds(0.3f);
        EXPECT_FALSE(Subtitles()->IsView());
    }
}

}  // namespace
