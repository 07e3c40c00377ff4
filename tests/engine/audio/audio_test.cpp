/*
 * Plays a generated 200 Hz tone through AudioSource, mixer and listener and judges the mixed
 * samples. Encode makes the Ogg clips, Playing spawns a source that starts at once, and Listen
 * passes one frame, then pulls sound as a device would and measures peaks, steps and cycles. The
 * fixture derived from Audio turns the device off, so that sources must advance by the engine's
 * clock alone. One test mixes on a second thread while sources are created and destroyed.
 */
#include <sndfile.h>

#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/base/files.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int ClipRate = 32000;
constexpr float Hertz = 200;
constexpr float Amplitude = 0.5f;
/// The most that two neighbouring output samples of the tone differ by; a click is many times that.
constexpr float ToneStep = Amplitude * 2 * Pi * Hertz / AudioSystem::OutputRate;

struct Measurement {
    float left = 0;  ///< Peaks.
    float right = 0;
    // This and cycles are taken from the left channel only; cycles counts crossings from below
    // zero upwards.
    float largestStep = 0;
    int cycles = 0;
};

class Audio : public EngineTest {
protected:
    Audio() { host.hasSoundDevice = true; }

    void Prepare() override {
        EngineTest::Prepare();
        Assets::AddFile("Tone.ogg", Encode(1, [](float) { return Amplitude; }));
        Assets::AddFile("Mixer.yaml", R"(
type: AudioMixer
parameters: {Master: 0, Music: 0, Duck: 0, Threshold: 0, Attack: 10, Release: 30, MakeUp: 0}
master: {name: Master, volume: [Master], groups: [{name: Music, volume: [Music, Duck]}]}
compressor: {threshold: Threshold, attack: Attack, release: Release, makeUpGain: MakeUp}
)");
    }

    /// The tone as an Ogg file, with the amplitude that `level` gives for each time.
    std::string Encode(float seconds, const std::function<float(float)>& level) const {
        const auto path = host.dataFolder / "tone.ogg";
        SF_INFO info{.samplerate = ClipRate, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        for (int index = 0; index < seconds * ClipRate; ++index) {
            const float time = static_cast<float>(index) / ClipRate;
            // Passing on just the fraction of a cycle keeps the argument of sin below 2 * Pi,
            // where a float is more precise than at large values.
            const float sample = level(time) * std::sin(2 * Pi * std::fmod(Hertz * time, 1.0f));
            sf_write_float(file, &sample, 1);
        }
        // Closing finishes the Ogg file, so it has to happen before the bytes are read back.
        sf_close(file);
        return *ReadWholeFile(path);
    }

    // Further fields go in as YAML text after the fixed ones; when there are none, the trailing
    // comma is still valid in a flow map.
    static Ref<AudioSource> Playing(const std::string& fields = "") {
        return Spawn("components: {AudioSource: {clip: Tone, playOnAwake: true, " + fields + "}}")
            ->GetComponent<AudioSource>();
    }

    /// One frame, and then `seconds` of what the device hears.
    Measurement Listen(float seconds) {
        // The frame comes first so that changes made by the test reach the mixer before sound is
        // pulled.
        Step();
        // Samples alternate between left and right, hence two for each moment and the loop's step
        // of 2.
        std::vector<float> samples(2 * static_cast<size_t>(seconds * AudioSystem::OutputRate));
        host.pullSound(samples);
        Measurement heard;
        for (size_t index = 0; index < samples.size(); index += 2) {
            heard.left = std::max(heard.left, std::abs(samples[index]));
            heard.right = std::max(heard.right, std::abs(samples[index + 1]));
            // lastSample carries over from one call to the next, so a jump exactly between two
            // stretches is measured too.
            heard.largestStep = std::max(heard.largestStep, std::abs(samples[index] - lastSample));
            heard.cycles += lastSample < 0 && samples[index] >= 0;
            lastSample = samples[index];
        }
        return heard;
    }

    /// The same once changes of level are over.
    Measurement Settled() {
        Listen(0.2f);
        return Listen(0.1f);
    }

    float lastSample = 0;
};

TEST_F(Audio, PlaysAtItsVolumeAndPitchAndEndsAtTimeZero) {
    const auto source = Playing("volume: 0.5, pitch: 2");
    // At pitch 2 the tone has 400 cycles a second, so 0.25 s holds 100 and moves the source 0.5 s
    // through its clip. The next 0.26 s carry it past the end at 1 s.
    const Measurement heard = Listen(0.25f);
    EXPECT_NEAR(heard.left, Amplitude / 2, 0.02f);
    EXPECT_EQ(heard.right, heard.left);
    EXPECT_NEAR(heard.cycles, 2 * Hertz * 0.25f, 1);
    EXPECT_NEAR(source->Time(), 0.5f, 0.001f);

    Listen(0.26f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
    EXPECT_EQ(Listen(0.1f).left, 0);
}

TEST_F(Audio, ALoopRunsOnThroughALongFrameWithoutASeam) {
    Playing("loop: true");
    // One frame is followed by 3.5 s of sound, so the one-second clip has to wrap three times
    // without help from the main thread. It holds 200 whole cycles, so its end meets its start in
    // phase.
    const Measurement heard = Listen(3.5f);
    EXPECT_NEAR(heard.cycles, 3.5f * Hertz, 1);
    EXPECT_LT(heard.largestStep, 3 * ToneStep);
}

TEST_F(Audio, NoChangeClicks) {
    const auto source = Playing("loop: true, outputAudioMixerGroup: Mixer#Music");
    const auto mixer = Assets::Load<AudioMixer>("Mixer");
    const std::function<void()> changes[] = {
        [&] { source->SetVolume(0); },
        [&] { source->SetVolume(1); },
        [&] { mixer->SetFloat("Music", -80); },
        [&] { mixer->SetFloat("Music", 0); },
        [&] { mixer->SetFloat("Master", -80); },
        [&] { mixer->SetFloat("Master", 0); },
        [&] { source->Pause(); },
        [&] { source->UnPause(); },
        [&] { source->SetTime(0.30375f); },
        [&] { Destroy(source->GetGameObject()); },
    };
    // Each stretch ends on a crest of the tone, where a cut would be loudest.
    Listen(0.05125f);
    for (const auto& change : changes) {
        change();
        EXPECT_LT(Listen(0.05f).largestStep, 2 * ToneStep) << "change " << &change - changes;
    }
    EXPECT_EQ(Settled().left, 0);
}

TEST_F(Audio, GroupLevelsAddUpAndTheCompressorComesBeforeTheMasterLevel) {
    Playing("loop: true, outputAudioMixerGroup: Mixer#Music");
    const auto mixer = Assets::Load<AudioMixer>("Mixer");
    struct Case {
        float music, duck, threshold, makeUp, master, expected;
    };
    // The tone peaks at -6 dB.
    for (const Case& row : {Case{-6, -3, 0, 0, 0, -15}, Case{0, 0, -18, 0, 0, -15}, Case{0, 0, -18, 5, -10, -20},
                            Case{-20, 0, -18, 5, 0, -21}}) {
        mixer->SetFloat("Music", row.music);
        mixer->SetFloat("Duck", row.duck);
        mixer->SetFloat("Threshold", row.threshold);
        mixer->SetFloat("MakeUp", row.makeUp);
        mixer->SetFloat("Master", row.master);
        // Settled skips the time that the compressor and the level changes need to take hold.
        EXPECT_NEAR(20 * std::log10(Settled().left), row.expected, 0.7f);
    }
    EXPECT_FALSE(mixer->SetFloat("Unknown", 1));
    EXPECT_FALSE(mixer->GetFloat("Unknown"));
}

TEST_F(Audio, ManyLoudSoundsStayWithinFullScale) {
    // Eight tones of amplitude 0.5 starting together would add up to a peak of 4 without a limit.
    for (int count = 0; count < 8; ++count) Playing();
    EXPECT_LE(Listen(0.5f).left, 1);
}

TEST_F(Audio, DistanceAndDirectionFollowTheListener) {
    const auto ears = Spawn("components: {AudioListener: }")->GetTransform();
    const auto source = Playing("loop: true, spatialBlend: 1, minDistance: 2");
    source->GetTransform()->SetPosition({0, 0, 8});
    const Measurement ahead = Settled();
    // At distance 8 with minDistance 2 the level falls to 2 / 8, a quarter. Straight ahead, both
    // ears hear the same.
    EXPECT_NEAR(ahead.left, Amplitude / 4, 0.01f);
    EXPECT_NEAR(ahead.right, ahead.left, 0.001f);

    // The listener now faces right, which puts the source on its left.
    ears->SetRotation(Euler(0, 90, 0));
    const Measurement turnedRight = Settled();
    EXPECT_GT(turnedRight.left, 2 * turnedRight.right);

    // Without spatial blend neither distance nor direction counts, so even the weaker right ear
    // returns to full level.
    source->SetSpatialBlend(0);
    EXPECT_NEAR(Settled().right, Amplitude, 0.03f);
}

TEST_F(Audio, SourcesComeAndGoWhileAnotherThreadMixes) {
    const auto source = Playing("outputAudioMixerGroup: Mixer#Music");
    // The jthread asks its loop to stop and joins when it goes out of scope, so it is gone before
    // the fixture is.
    const std::jthread device([this](std::stop_token stop) {
        std::array<float, 128> samples;
        while (!stop.stop_requested()) host.pullSound(samples);
    });
    for (int round = 0; round < 200; ++round) {
        // Created and destroyed within one frame, so the mixer may meet a source that is already
        // going away.
        Destroy(Playing()->GetGameObject());
        // Only 0.1 s of the clip is left from here, so the source can end on the device thread
        // while this loop starts it again.
        source->SetTime(0.9f);
        source->Play();
        Step();
    }
    EXPECT_TRUE(StepUntil([&] { return !source->IsPlaying(); }, 1e6f));
}

TEST_F(Audio, BrokenFilesFailTheirLoadWithOneLine) {
    const std::string whole = Encode(20, [](float time) { return 0.3f * std::sin(time * 40); });
    // The cases are a stream that lacks its last 100 bytes, one cut off after 30 bytes, and text
    // that is no Ogg file. Each load must give nothing and log one line.
    for (const std::string& bytes : {whole.substr(0, whole.size() - 100), whole.substr(0, 30), std::string("text")}) {
        Assets::AddFile("Broken.ogg", bytes);
        EXPECT_FALSE(Assets::Load<AudioClip>("Broken"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken.ogg")));
    }
}

class AudioWithoutDevice : public Audio {
protected:
    // Runs after the constructor of Audio, so this value replaces the true set there.
    AudioWithoutDevice() { host.hasSoundDevice = false; }
};

TEST_F(AudioWithoutDevice, TheUnscaledClockMovesSourcesAndPausingHoldsThem) {
    Time::SetTimeScale(0);
    const auto source = Playing();
    // Thirty frames move the source 0.5 s although the time scale is 0, and the 60 paused frames
    // add nothing. After 29 more it is just short of the clip's end at 1 s, which the next two
    // pass.
    Step(30);
    source->Pause();
    Step(60);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.5f, 0.001f);

    source->UnPause();
    Step(29);
    EXPECT_TRUE(source->IsPlaying());
    Step(2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(AudioWithoutDevice, PlayRestartsUnlessATimeWasJustChosen) {
    const auto source = Playing();
    source->SetTime(0.4f);
    source->SetClip(source->Clip());
    // A time set in the same frame survives both SetClip and Play. Once a frame has passed, as
    // after the 0.6 below, Play starts from 0 again.
    source->Play();
    EXPECT_NEAR(source->Time(), 0.4f, 0.001f);

    source->SetTime(0.6f);
    Step();
    source->Play();
    EXPECT_EQ(source->Time(), 0);

    source->GetGameObject()->SetActive(false);
    // Play on an inactive object must not start the source.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioWithoutDevice, ReadBackFollowsThePositionOnEveryChannel) {
    Assets::AddFile("Swell.ogg", Encode(10, [](float time) { return time / 10; }));
    const auto source = Playing("volume: 0.5");
    source->SetClip(Assets::Load<AudioClip>("Swell"));
    source->Play();
    std::array<float, 256> left, right;
    // The swell's level is time / 10, so at volume 0.5 the peak at 8 s is 0.4. The times include a
    // short move, a long jump ahead and one back, each read without a frame in between.
    for (const float time : {2.0f, 2.1f, 8.0f, 4.0f}) {
        source->SetTime(time);
        source->GetOutputData(left, 0);
        source->GetOutputData(right, 1);
        EXPECT_NEAR(std::ranges::max(right), 0.5f * time / 10, 0.01f);
        EXPECT_EQ(left, right);
    }
    source->Pause();
    source->GetOutputData(left, 0);
    EXPECT_THAT(left, testing::Each(0));
}

}  // namespace
