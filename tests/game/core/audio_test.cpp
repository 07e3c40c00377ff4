/*
 * Exercises the audio manager, its pooled sources and the ambient controller on the game's
 * content, by counting playing sources, reading mixer levels in decibels and, in the last fixture,
 * measuring rendered samples. SetUp runs the manager's initialization to its end before it takes
 * the source manager from it. A clip that is not loaded yet starts some frames after the request,
 * which is why tests step before they count. A mixer level of -80 stands for silence and 0 for
 * full volume.
 */
#include "engine/audio/audio_system.h"
#include "game/core/audio/audio_ambient_control_unit.h"
#include "game/core/audio/audio_control_unit.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/types.h"
#include "game/core/parameters/parameter_manager.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using namespace Corvalen;
using namespace Corvalen::EngineLibrary;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using AudioType = AudioManager::AudioType;

/// The audio manager on the game's own template, mixers and sounds.
class GameAudio : public EngineTest {
protected:
    void Prepare() override {
        EngineTest::Prepare();
        RegisterCoreAudioTypes(Types());
        MountContent();
    }

    void SetUp() override {
        EngineTest::SetUp();
        audio = AudioManager::Instance();
        const RoutineHandle setUp = StartRoutine(audio->Initialize());
        ASSERT_TRUE(StepUntil([&] { return !setUp; }));
        sources = audio->SourceManager();
        audio->LoadVolumeParameter();
        Step(3);
    }

    static AudioManager::Clip Clip(std::string_view key) { return Assets::Load<AudioClip>(key); }

    // Looks below the manager, so a source on an object that a test spawned itself is not counted.
    int CountPlaying() const {
        return std::ranges::count_if(audio->GetComponentsInChildren<AudioSource>(),
                                     [](const auto& source) { return source->IsPlaying(); });
    }

    AudioAmbientController::Entry StartAmbient(const std::string& key, SkyboxTypeBit bits, bool loop = true) {
        ambient.PlayAmbient(key, bits, {}, 0, 1, loop);
        Step();
        return ambient.GetAmbientParameter(key);
    }

    Ref<AudioManager> audio;
    Ref<AudioSourceManager> sources;
    AudioAmbientController ambient;
};

TEST_F(GameAudio, MusicFadesInToItsSavedLevelAndStandsStillAtTimeScaleZero) {
    ParameterManager::Instance().OptionParamter().SetBgmVolume(0.5f);
    audio->LoadVolumeParameter();
    audio->PlayBGM("bgm_noon", 2, 1, 1, true, 10);
    // About one second into a fade of two. Halfway to the saved 0.5 the volume is 0.25, and 20
    // log10(0.25) = -12.04 dB. The track was started at 10 seconds and has reached 11.
    Step(61);
    EXPECT_NEAR(sources->GetMixerVolume(AudioType::Bgm), -12.04f, 0.3f);
    EXPECT_NEAR(sources->AudioSourceBGM()->Time(), 11, 0.05f);
    EXPECT_LT(sources->GetBGMDuckVolumeParameter(), 0);

    Time::SetTimeScale(0);
    StepSeconds(3);
    EXPECT_NEAR(sources->GetMixerVolume(AudioType::Bgm), -12.04f, 0.3f);
    Time::SetTimeScale(1);
    StepSeconds(1.2f);
    EXPECT_NEAR(sources->GetMixerVolume(AudioType::Bgm), -6.02f, 0.01f);

    audio->StopBGM(0.5f);
    StepSeconds(0.6f);
    EXPECT_EQ(sources->GetMixerVolume(AudioType::Bgm), -80);
    EXPECT_FALSE(audio->IsPlayingBGM());
    EXPECT_FALSE(Assets::IsLoaded("bgm_noon"));
}

TEST_F(GameAudio, TheSameTrackGoesOnAndAnotherCutsIn) {
    audio->PlayBGM("bgm_title", 0, 1, 1, true, 0);
    StepSeconds(1);
    const float gain = sources->GetBGMDuckVolumeParameter();
    audio->IncreaseBgmVolume(-4, 0);
    // Asks for a five-second fade on the track already playing. Its position runs on and the 4 dB
    // taken off remain, so nothing was restarted.
    audio->PlayBGM("bgm_title", 5, 1, 1, true, 0);
    Step(2);
    EXPECT_GT(sources->AudioSourceBGM()->Time(), 1);
    EXPECT_EQ(sources->GetBGMDuckVolumeParameter(), gain - 4);

    audio->PlayBGM("amb_radio", 0, 1, 1, true, 0);
    EXPECT_FALSE(audio->IsPlayingBGM());
    Step();
    EXPECT_TRUE(audio->IsPlayingBGM());
    EXPECT_EQ(sources->GetBGMDuckVolumeParameter(), 0) << "a key without a record";
}

TEST_F(GameAudio, TheSeventeenthEffectIsDroppedUntilOneHasEnded) {
    // Loaded beforehand, the clip lets effects start within the call, so they can be counted
    // without a step.
    const auto clip = audio->LoadSE("se_sys_0003", true);
    for (int count = 0; count < 17; ++count) audio->PlaySE("se_sys_0003");
    EXPECT_EQ(CountPlaying(), 16);
    StepSeconds(clip->Length() + 0.1f);
    // With the cache emptied, the next effect has to load first: 0 are playing now and 1 after a
    // step. The unknown key adds none.
    audio->ClearAllCacheSE();
    audio->PlaySE("se_sys_0003");
    audio->PlaySE("no_such_sound");
    EXPECT_EQ(CountPlaying(), 0);
    Step();
    EXPECT_EQ(CountPlaying(), 1);
}

TEST_F(GameAudio, APausedTypeHoldsItsSourcesAndCatchesNewOnes) {
    const auto voice = sources->AudioSource2DVoice();
    const auto playerVoice = sources->AudioSourcePlayerVoice();
    audio->PlayVoice({}, Clip("se_owl"), 1, 1);
    // The mask holds both voices, including the line that is requested after the pause, and leaves
    // the effect as the one source playing. The late line then starts from its beginning on
    // release.
    audio->Pause(static_cast<AudioManager::AudioTypeBit>(52));
    audio->PlayPlayerVoice(Clip("se_owl"), 1, 1);
    audio->PlaySE({}, Clip("amb_fire"), 1, 1);
    audio->SetVolume(AudioType::Voice, 0, false, true);
    audio->PlayAudioMixer(AudioType::Voice, 0);
    StepSeconds(5);
    EXPECT_EQ(CountPlaying(), 1);
    EXPECT_EQ(sources->GetMixerVolume(AudioType::Voice), -80);

    audio->UnPause(AudioManager::AudioTypeBit::All);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_TRUE(playerVoice->IsPlaying());
    EXPECT_LT(playerVoice->Time(), 0.05f);
}

TEST_F(GameAudio, ResumingDoesNotRepeatALineThatHadEnded) {
    audio->PlayVoice({}, Clip("se_sys_0002"), 1, 1);
    ASSERT_TRUE(StepUntil([&] { return !audio->IsPlayingVoice(); }));
    // The source is already idle here, so the pause has nothing to hold and the resume nothing to
    // start.
    audio->Pause(AudioType::Voice);
    Step(5);
    audio->UnPause(AudioType::Voice);
    EXPECT_FALSE(audio->IsPlayingVoice());
}

TEST_F(GameAudio, StopAllAmbientReachesUnitsAndLeavesTheGroupSilent) {
    const auto object = Spawn("components: {AudioSource: {clip: amb_fire, volume: 0.6}, AudioControlUnit: }");
    const auto source = object->GetComponent<AudioSource>();
    audio->PlayAllAmbient(0, true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Volume(), 0.6f);

    audio->StopAllAmbient(0, false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(sources->GetMixerVolume(AudioType::Ambient), -80);

    Destroy(object);
    Step();
    audio->PlayAllAmbient(0, false);
}

TEST_F(GameAudio, AmbientSoundsLastAsLongAsTheirTimeOfDay) {
    using enum SkyboxTypeBit;
    const std::pair<std::string, SkyboxTypeBit> sounds[] = {
        {"amb_noon", Noon}, {"amb_evening", Evening}, {"amb_night", Night}, {"amb_morning", Morning}};
    const std::pair<int, SkyboxTypeBit> keptByScene[] = {{1, Noon},    {230, Noon},    {310, Evening}, {400, None},
                                                         {410, Night}, {500, Morning}, {501, None}};
    // A kept sound plays on into the next round, where requesting it again adds no second source,
    // so the count is 4 each time. Scene 501 comes last and leaves nothing playing.
    for (const auto& [sceneNo, kept] : keptByScene) {
        for (const auto& [key, bit] : sounds) StartAmbient(key, bit);
        ambient.StopAmbient(sceneNo, 0);
        StepSeconds(0.3f);
        EXPECT_EQ(CountPlaying(), 4) << sceneNo;
        StepSeconds(0.3f);
        EXPECT_EQ(CountPlaying(), kept == None ? 0 : 1) << sceneNo;
        for (const auto& [key, bit] : sounds) EXPECT_EQ(ambient.IsPlayingAmbient(key), bit == kept) << sceneNo << key;
    }
    EXPECT_EQ(sources->GetMixerVolume(AudioType::Ambient), -80);
    ambient.PlayAllAmbient(0, false);
    EXPECT_EQ(sources->GetMixerVolume(AudioType::Ambient), 0);
}

TEST_F(GameAudio, ASoundThatGoesOnIntoTheNextFieldOnlyMoves) {
    const auto source = StartAmbient("amb_noon", SkyboxTypeBit::Noon)->audioSource;
    StepSeconds(1);
    ambient.AddAmbient("amb_noon", SkyboxTypeBit::Noon, {1, 2, 3}, 5, 1, true, false);
    ambient.AddAmbient("amb_radio", SkyboxTypeBit::Noon, {}, 0, 1, true, true);
    ambient.PlayAllAmbient(5, false);
    Step(2);
    EXPECT_EQ(CountPlaying(), 1);
    // The source has kept its position and full volume: the five-second fade does not apply to a
    // sound that is already running.
    EXPECT_GT(source->Time(), 1);
    EXPECT_EQ(source->Volume(), 1);
    EXPECT_EQ(source->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(sources->GetMixerVolume(AudioType::Ambient), 0);
}

TEST_F(GameAudio, AnEndedSoundAndItsFadesLetGoOfThePooledSource) {
    const auto burst = StartAmbient("amb_fire_burst", SkyboxTypeBit::Noon, false);
    const auto source = burst->audioSource;
    source->SetSpatialBlend(0.2f);
    // The clip runs out before the three-second fade. The entry must let go of its source then,
    // and the spatial blend goes back to 1.
    ambient.StopAmbient(burst, 3);
    StepSeconds(1.5f);
    EXPECT_FALSE(burst->audioSource);
    EXPECT_EQ(source->SpatialBlend(), 1);

    // Eight of the nine requests get a source, the released one among them. Neither the stop for
    // the old key nor what is left of its fade may touch the new user; 1.5 + 2 seconds reach past
    // the fade's 3.
    for (int count = 0; count < 9; ++count) audio->PlayAmbient("amb_fire", {}, {}, 0, 1, true);
    Step();
    ambient.StopAmbient("amb_fire_burst", 0);
    StepSeconds(2);
    EXPECT_EQ(CountPlaying(), 8);
    EXPECT_EQ(source->Volume(), 1);
}

TEST_F(GameAudio, RequestsDuringALoadLeaveNoLoopBehind) {
    // The four calls come before any step, while the clips are still loading. The second one must
    // not double amb_noon, and the stop must cancel the pending start of amb_fire.
    ambient.PlayAmbient("amb_noon", SkyboxTypeBit::Noon, {}, 0, 1, true);
    ambient.PlayAmbient("amb_noon", 0);
    ambient.PlayAmbient("amb_fire", SkyboxTypeBit::Noon, {}, 0, 1, true);
    ambient.StopAmbient("amb_fire", 0);
    Step(2);
    EXPECT_EQ(CountPlaying(), 1);
}

TEST_F(GameAudio, AWatchImposesItsBlendEachTimeTheSoundPlays) {
    SceneAmbientSpatialControl::WatchAmbientInformation watch;
    ReadContext context;
    ReadValue(watch, Node::Parse("{targetAmbientKey: amb_radio, spatialBlend: 0.25}", "watch"), context);
    // The second round shows that the blend is imposed again when the same key returns. It is back
    // at 1 right after the stop is requested, although the fade has a second to run.
    for (int round = 0; round < 2; ++round) {
        const auto source = StartAmbient("amb_radio", SkyboxTypeBit::Noon)->audioSource;
        watch.Follow(ambient);
        EXPECT_EQ(source->SpatialBlend(), 0.25f);
        ambient.StopAmbient("amb_radio", 1);
        watch.Follow(ambient);
        EXPECT_EQ(source->SpatialBlend(), 1);
    }
}

TEST_F(GameAudio, AMissingTemplateEndsTheRunWithItsName) {
    // SetUp has already initialized a manager with the template in place, so the test needs a
    // fresh run.
    Restart();
    Assets::Remove("Audio/AudioSourceManager");
    const RoutineHandle setUp = StartRoutine(AudioManager::Instance()->Initialize());
    Step(3);
    EXPECT_TRUE(setUp.IsRunning());
    EXPECT_EQ(Application::ExitCode(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AudioSourceManager")));
}

class GameAudioHeard : public GameAudio {
protected:
    GameAudioHeard() { host.hasSoundDevice = true; }

    /// The peak of the next half second, once levels have settled.
    float Peak() {
        Step(2);
        // OutputRate samples are half a second because two channels share the buffer. The first
        // pull is overwritten by the second, which discards the eighth of a second in which levels
        // may still move.
        std::vector<float> samples(AudioSystem::OutputRate);
        host.pullSound(std::span(samples).first(samples.size() / 4));
        host.pullSound(samples);
        return std::ranges::max(samples);
    }
};

TEST_F(GameAudioHeard, EachVolumeSettingGovernsItsOwnSounds) {
    const auto clip = Clip("amb_fire");
    const auto character =
        Spawn("components: {AudioSource: {outputAudioMixerGroup: Mixer3D#Voice}}")->GetComponent<AudioSource>();
    const std::pair<AudioType, std::function<void()>> cases[] = {
        {AudioType::Bgm, [&] { audio->PlayBGM("bgm_title", 0, 1, 1, true, 0); }},
        {AudioType::Se, [&] { audio->PlaySE({}, clip, 1, 1); }},
        {AudioType::Ambient, [&] { audio->PlayAmbient({}, clip, {}, {}, 0, 1, true); }},
        {AudioType::Voice, [&] { audio->PlayVoice({}, clip, 1, 1); }},
        {AudioType::Voice, [&] { audio->PlayVoice(character, clip, 1, 1); }},
        {AudioType::PlayerVoice, [&] { audio->PlayPlayerVoice(clip, 1, 1); }},
    };
    for (const auto& [type, play] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        play();
        EXPECT_GT(Peak(), 0.01f);
        for (const AudioType muted : {type, AudioType::Master}) {
            audio->SetVolume(muted, 0, false, true);
            EXPECT_EQ(Peak(), 0);
            audio->LoadVolumeParameter();
        }
        audio->Stop(type, 0);
        // Stopping can leave a group at -80, as it does for music. With the saved levels restored
        // first, a peak of 0 shows that the source itself has stopped.
        audio->LoadVolumeParameter();
        EXPECT_EQ(Peak(), 0);
    }
}

}  // namespace
