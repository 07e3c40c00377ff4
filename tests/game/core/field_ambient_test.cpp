/*
 * Enters a field described in YAML, moves on to a second one and checks which ambient sounds
 * start, stop or carry on. The controller is reached through the scene, not through a field, and
 * can hand a playing sound from one field's units to the next. A separate test reads the
 * compressor settings before and after the defaults are applied.
 */
#include "game/core/audio/audio_ambient_controller.h"
#include "game/core/audio/audio_manager.h"
#include "tests/support/playing_test.h"

namespace {

using namespace Engine;
using namespace Corvalen::EngineLibrary;

class FieldAmbient : public PlayingTest {
protected:
    static AudioAmbientController& Ambient() { return TheScene()->GetAudioAmbientController(); }
};

TEST_F(FieldAmbient, AFieldsUnitsStartTheirSoundsAndTheNextFieldTakesThemOver) {
    Enter(R"(
children:
  - components: {AudioAmbientControlUnit: {audioSourceName: amb_noon, typeBit: Noon, volume: 0.5}}
  - components: {AudioAmbientControlUnit: {audioSourceName: amb_radio, typeBit: Noon, dontAutoPlay: true}}
  - position: [0, 0, 9]
    components:
      LakeAudioControlUnit: {audioSourceName0: amb_1_0002, audioSourceName1: amb_1_0002_02, typeBit: [Noon, Evening]})");
    StepSeconds(1.1f);
    // Asserted because the next line dereferences the parameter looked up under this name.
    ASSERT_TRUE(Ambient().IsPlayingAmbient("amb_noon"));
    EXPECT_EQ(Ambient().GetAmbientParameter("amb_noon")->audioSource->Volume(), 0.5f);
    EXPECT_FALSE(Ambient().IsPlayingAmbient("amb_radio"));
    EXPECT_FALSE(Ambient().IsPlayingAmbient("amb_1_0002"));
    ASSERT_TRUE(Ambient().IsPlayingAmbient("amb_1_0002_02"));
    // Holding the source itself lets the later comparison of play times show that the sound
    // carried on; a source started afresh would begin again from zero.
    const auto calmLake = Ambient().GetAmbientParameter("amb_1_0002_02")->audioSource;
    const float playedSoFar = calmLake->Time();

    AddField(310, R"(
children:
  - position: [4, 0, 0]
    components:
      LakeAudioControlUnit:
        {audioSourceName0: amb_1_0002, audioSourceName1: amb_1_0002_02, typeBit: Evening, firstPlayIndex: 1})");
    ChangeField(310);
    EXPECT_FALSE(Ambient().IsPlayingAmbient("amb_noon"));
    EXPECT_TRUE(Ambient().IsPlayingAmbient("amb_1_0002"));
    EXPECT_GT(calmLake->Time(), playedSoFar);
    // The lake now stands where the new field's unit is, at x 4, and no longer at the first unit's
    // z 9.
    EXPECT_EQ(Ambient().LakePosition(), Vector3(4, 0, 0));
    // Only a visit's first field silences what was sounding.
    EXPECT_NEAR(AudioManager::Instance()->SourceManager()->GetMixerVolume(AudioManager::AudioType::Ambient), 0, 0.01f);
}

TEST_F(FieldAmbient, ThePhonesCompressorCanGiveWayToTheMixersOwn) {
    const auto sources = AudioManager::Instance()->SourceManager();
    EXPECT_EQ(sources->Get2DCompressorParameter().threshold, -14);
    EXPECT_EQ(sources->Get3DCompressorParameter().makeUpGain, 5);
    AudioManager::Instance()->SetDefaultCompressorParameter();
    EXPECT_EQ(sources->Get2DCompressorParameter().threshold, 0);
    EXPECT_EQ(sources->Get3DCompressorParameter().makeUpGain, 0);
}

}  // namespace
