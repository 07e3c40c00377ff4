/*
 * Bakes sound recipes, tunes and spoken lines, then reads the resulting files back as signals and
 * measures their length and loudness. Sound loads a file from the output folder, and Decibels
 * measures a stretch of it given in seconds. Exact lengths are expected of loops and music, while
 * loudness is compared with some tolerance.
 */
#include "tests/tools/bake/bake_fixture.h"
#include "tools/bake/sound/signal.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

namespace Bake {
namespace {

class SoundBaking : public BakeFixture {
protected:
    Signal Sound(const std::string& path) const { return ReadSignal(folders.out / path); }

    // The level is relative to an amplitude of 1, so a root mean square of 0.1 gives -20. Both
    // times must lie within the signal, with from before to.
    static float Decibels(const Signal& signal, float from, float to) {
        return 20 * std::log10(RootMeanSquare({signal.begin() + FramesIn(from), signal.begin() + FramesIn(to)}));
    }
};

TEST_F(SoundBaking, ALoopKeepsItsLevelAcrossTheSeam) {
    Author("wind.sound.yaml", "{loop: 3, level: -30, layers: [{wave: Noise, low: 3000}]}");
    ASSERT_THAT(BakeWith({"effects"}).faults, IsEmpty());
    const Signal wind = Sound("wind.ogg");
    ASSERT_EQ(wind.size(), FramesIn(3));
    // The first and last stretches lie on either side of the seam, so a fade or gap there would
    // show as a drop in level.
    for (const float from : {0.0f, 0.45f, 1.5f, 2.9f}) EXPECT_NEAR(Decibels(wind, from, from + 0.1f), -30, 1) << from;
}

TEST_F(SoundBaking, RecipeFaultsNameTheirLine) {
    Author("Audio/Shared.sound-parts.yaml", "again: [{use: again}]");
    Author("a.sound.yaml", "peak: -9\nlayers:\n  - {wave: Sine, length: 1, pich: 3}");
    Author("b.sound.yaml", "peak: -9\nlayers: [{use: again}]");
    // The part that uses itself stands in the shared file, but the fault is reported for the
    // recipe that called on it.
    EXPECT_THAT(BakeWith({"effects"}).faults, ElementsAre(StartsWith("a.sound.yaml:3"), StartsWith("b.sound.yaml")));
}

TEST_F(SoundBaking, MusicLoopsOnTheBarLineAndAShortBarIsAFault) {
    const std::string header = "X:1\nT:Test\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n";
    Author("good.abc", header + "C E G | c z2 |\n");
    // The third bar has two beats where the metre asks for three.
    Author("short.abc", header + "C E G | C E G | C E | C E G | c3 |\n");
    EXPECT_THAT(BakeWith({"music"}).faults, ElementsAre(StartsWith("short.abc")));
    // Three beats at 120 a minute last 1.5 seconds, so two bars make 3. The closing rest counts
    // towards the length.
    EXPECT_EQ(Sound("good.ogg").size(), FramesIn(3));
}

TEST_F(SoundBaking, LinesAreSpokenTrimmedAndLevelledInTheTalkersVoice) {
    Author("Audio/Voices.cast.yaml",
           "speakers:\n"
           "  Slow: {voice: slt, pitch: 170, range: 20, pace: 0.7, timbre: 1, eq: []}\n"
           "  Quick: {voice: slt, pitch: 230, range: 30, pace: 1.2, timbre: 1.1, eq: [[3000, 3]]}\n"
           "spellings: {}\n");
    const std::string rest = ", JaJp: j, ZhHans: s, ZhHant: t, KoKr: k, FrFr: f}\n";
    Author("a.text.yaml", "Name: {EnUs: Slow" + rest + "A: {talker: Name, voice: a, EnUs: It’s a fine day" + rest +
                              "B: {cast: Quick, voice: b, EnUs: It’s a fine day" + rest + "C: {voice: c, EnUs: Who" +
                              rest);
    EXPECT_THAT(BakeWith({"voices"}).faults, ElementsAre(StartsWith("a.text.yaml:4")));
    const Signal slow = Sound("Audio/Voice/a.ogg");
    const Signal quick = Sound("Audio/Voice/b.ogg");
    // The paces 0.7 and 1.2 would make the slow line about 1.7 times as long; the check asks for
    // only 1.4.
    EXPECT_GT(slow.size(), quick.size() * 1.4);
    for (const Signal& line : {slow, quick}) {
        EXPECT_NEAR(20 * std::log10(RootMeanSquare(line)), -21, 1.5);
        // The first tenth of a second must already hold speech, which silence left at the start
        // would prevent.
        EXPECT_GT(Decibels(line, 0, 0.1f), -45);
    }
}

}  // namespace
}  // namespace Bake
