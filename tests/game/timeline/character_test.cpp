/*
 * Plays animation, gaze, spring bone, bonfire and lip sync clips and checks what they leave on the
 * characters and props they are bound to. Meet enters a field that holds Friend and lets 1.5
 * seconds pass, so it comes before any Play. In LipSync it also caches the mouth component, its
 * audio source and its face renderer. Loudness measures the voice and Mouth reads the resulting
 * blend shape weights, so that sound and shape can be compared frame by frame.
 */
#include <fmt/format.h>

#include <numeric>

#include "engine/animation/animator.h"
#include "engine/animation/spring_bones.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/gaze/characters/auto_eye_blink.h"
#include "game/gaze/characters/look_player_component.h"
#include "game/gaze/props/bonfire_controller.h"
#include "game/playing/player/player_model_controller.h"
#include "game/timeline/lip_sync_component.h"
#include "tests/game/timeline/timeline_test.h"

using namespace Engine;
using namespace Corvalen;
using namespace Corvalen::ModelController;
using EngineLibrary::LipSync::LipSyncComponent;

namespace {

class CharacterTracks : public TimelineTest {
protected:
    // The text in others is appended to the children list, so its entries need the same two-space
    // indent as Friend.
    void Meet(const std::string& others = "") {
        Enter(
            "children:\n  - {name: Friend, template: Prefabs/Characters/Paluma, position: [0, 0, 2], rotation: [0, "
            "180, 0]}\n" +
            others);
        StepSeconds(1.5f);
    }
};

class LipSync : public CharacterTracks {
protected:
    using enum LipSyncComponent::eMouthType;

    // Hides the base Meet rather than overriding it. The lookups come last because Friend exists
    // only once the field is entered.
    void Meet(const std::string& others = "") {
        CharacterTracks::Meet(others);
        lips = Find<LipSyncComponent>("Friend");
        voice = lips->GetAudioSource();
        face = lips->MyRenderer();
    }

    Vector3 Mouth() const {
        const auto weight = [&](auto type) { return face->GetBlendShapeWeight(lips->GetMouthIndex(type)); };
        return {weight(SMALL), weight(MEDIUM), weight(LARGE)};
    }
    // Weights of 0 to 100 become one figure: a full LARGE gives 300 / 300 = 1, a full MEDIUM 2/3
    // and a full SMALL 1/3.
    float Opening() const { return glm::dot(Mouth(), Vector3(1, 2, 3)) / 300; }

    // The mean of the squared samples with no root taken, so the 0.002 that tests wait for is an
    // amplitude of about 0.045.
    float Loudness() const {
        std::array<float, 256> samples;
        voice->GetOutputData(samples, 1);
        float sum = 0;
        for (const float sample : samples) sum += sample * sample;
        return sum / samples.size();
    }

    // The text in more lands inside the braces, so it has to bring its own leading comma.
    static std::string Speech(const std::string& more = "") {
        return fmt::format("LipSync: {{bind: Friend, playAudio: {}{}}}", PalumaVoice, more);
    }

    Ref<LipSyncComponent> lips;
    Ref<AudioSource> voice;
    Ref<SkinnedMeshRenderer> face;
};

TEST_F(CharacterTracks, StatesAndParametersReachTheCharacterOrThePlayer) {
    Meet("  - {name: Bird, template: Prefabs/Characters/Bird}");
    Play(R"(
  - SetDefaultAnimation: {bind: Friend, stateName: Stand_Wave}
  - SetDefaultAnimation: {isPlayer: true, stateName: Stand_Reach, at: 0}
  - SetAnimatorParameter: {bind: Bird, keyName: Song, setType: Add, value: 2, at: 0, length: 1}
  - SetAnimatorParameter: {bind: Bird, keyName: Song, setType: Add, value: 10, at: 5})");
    EXPECT_TRUE(Find<Animator>("Friend")->CurrentState().IsName("Stand_Wave"));
    EXPECT_TRUE(ThePlayer()->GetPlayerModelController()->GetAnimator()->CurrentState().IsName("Stand_Reach"));
    PauseAndResume();
    EXPECT_EQ(Find<Animator>("Bird")->GetInteger("Song"), 2);
    // The first Add ran once despite the pause. Stopping now applies the clip at 5 seconds, which
    // was not reached: 2 + 10 = 12.
    Director()->Stop();
    EXPECT_EQ(Find<Animator>("Bird")->GetInteger("Song"), 12);
}

TEST_F(CharacterTracks, AnAnimationClipMovesTheBoundCharacterOrElseThePlayersBody) {
    Meet();
    const std::pair<std::string, Ref<Transform>> cases[]{
        {"bind: Friend, clip: Models/Paluma#Stand_Wave", Find("Friend")->GetTransform()},
        {"clip: Models/Mireth#Stand_Wave", ThePlayer()->GetPlayerModelController()->GetTransform()},
    };
    for (const auto& [keys, figure] : cases) {
        const Ref<Transform> hand = figure->FindDescendant("Hand_R");
        const float hanging = hand->Position().y;
        Play("[ChangePlayerAnimation: {length: 1.5, " + keys + "}]");
        PauseAndResume();
        // Still inside the 1.5 second clip, so the hand is up. The further second below runs past
        // the end, and the hand must come down again.
        StepSeconds(1.2f);
        EXPECT_GT(hand->Position().y, hanging + 0.25f) << keys;
        StepSeconds(1);
        EXPECT_NEAR(hand->Position().y, hanging, 0.05f) << keys;
    }
}

TEST_F(CharacterTracks, TheEyesFollowExactlyDuringTheirClipEvenWhenItEndsTheSequence) {
    Meet();
    const auto eyes = Find<LookPlayerComponent>("Friend");
    const auto blink = Find<AutoEyeBlink>("Friend");
    // A known false to start from; otherwise the true at the end could be just the value the
    // character began with.
    blink->SetIsDontResetRestartAutoEyeBlink(false);
    Play("[DontResetBlink: {bind: Friend, length: 0.5}, LookPlayer: {bind: Friend, length: 0.5}]");
    EXPECT_FALSE(eyes->IsLook());
    // The clips run back to back, so 0.7 falls in LookPlayer's span of 0.5 to 1.0, whose end is
    // also the end of the sequence.
    StepSeconds(0.7f);
    EXPECT_TRUE(eyes->IsLook());
    EXPECT_FALSE(blink->IsDontResetRestartAutoEyeBlink());
    PlayToEnd();
    EXPECT_FALSE(eyes->IsLook());
    EXPECT_TRUE(blink->IsDontResetRestartAutoEyeBlink());
}

TEST_F(CharacterTracks, SpringsAreHandedToTheAnimationAndBack) {
    Meet();
    const auto springs = Find<SpringBones>("Friend");
    // The Wait keeps the sequence running after the first clip ends at 1 second, which leaves time
    // for the blend back to the springs.
    Play("[SpringBoneActivation: {bind: Friend, boneNameList: [Braid1_L], length: 1}, Wait: {length: 2}]");
    // The checks fall at 0.25, 0.75, 1.5 and 2.1 seconds. They fit a fall from 1 to 0 within half
    // a second and, from the clip's end at 1, a rise that lasts a full second.
    StepSeconds(0.25f);
    EXPECT_NEAR(springs->DynamicRatio(), 0.5f, 0.05f);
    EXPECT_THAT(springs->AnimatedBones(), testing::ElementsAre("Braid1_L"));
    StepSeconds(0.5f);
    EXPECT_EQ(springs->DynamicRatio(), 0);
    StepSeconds(0.75f);
    EXPECT_NEAR(springs->DynamicRatio(), 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_EQ(springs->DynamicRatio(), 1);
    EXPECT_THAT(springs->AnimatedBones(), testing::IsEmpty());
}

// Burst's height of 1 and the rate of 4 on Sparks are the values the test expects back after the
// clip.
constexpr char Fire[] = R"(
  - name: Fire
    components: {AudioSource: {clip: amb_fire_burst}, BonfireController: {burstEffect: Burst, burstAudioSource: .}}
    children:
      - name: Burst
        position: [0, 1, 0]
        components: {ParticleSystem: {playOnAwake: false}}
        children: [{name: Sparks, components: {ParticleSystem: {playOnAwake: false, emissionRateOverTime: 4}}}])";

TEST_F(CharacterTracks, TheFireGetsItsShapeBackAfterAnInterruptedBurst) {
    Meet(Fire);
    const auto fire = Find<BonfireController>("Fire");
    const auto sparks = Find<ParticleSystem>("Sparks");
    Play("[BurstBonfire: {bind: Fire, burstPosOffset: [0, 2, 0], fireSparkName: Sparks, length: 1}]");
    PauseAndResume();
    // Burst's own (0, 1, 0) plus the offset (0, 2, 0), added once even though the clip was paused
    // and resumed. The clip's text names neither the scale nor the rate of 30, so those are its
    // defaults.
    EXPECT_EQ(fire->GetBurstPosition(), Vector3(0, 3, 0));
    EXPECT_EQ(fire->GetBurstScale(), Vector3(0.5f));
    EXPECT_EQ(sparks->EmissionRateOverTime(), 30);
    EXPECT_TRUE(Find<AudioSource>("Fire")->IsPlaying());
    PlayToEnd();
    EXPECT_EQ(fire->GetBurstPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(fire->GetBurstScale(), Vector3(1));
    EXPECT_EQ(sparks->EmissionRateOverTime(), 4);
}

TEST_F(CharacterTracks, EveryKindSurvivesAMissingObjectAndTheLossOfItsField) {
    const std::pair<const char*, const char*> kinds[]{
        {"LipSync", "playAudio: amb_fire"},
        {"PlayAudio", "audioClip: amb_fire, audioType: Ambient, fadeoutTime: 1"},
        {"ChangePlayerAnimation", "clip: Models/Paluma#Stand_Wave"},
        {"Animation", "clip: Models/Paluma#Stand_Nod"},
        {"SetDefaultAnimation", "stateName: Stand_Wave"},
        {"SetAnimatorParameter", "keyName: Song"},
        {"SpringBoneActivation", "boneNameList: [Braid1_L], startBlendTime: 3"},
        {"DisableLipSync", ""},
        {"DontResetBlink", ""},
        {"LookPlayer", ""},
        {"BurstBonfire", ""},
        {"ChangeGazedAtInfo", ""},
        {"ViewChoice", ""},
    };
    std::string clips =
        fmt::format("\n  - Subtitles: {{textID: {}}}\n  - PauseAndResume: {{at: 0, targetKeyList: [Key]}}", PalumaLine);
    // Thirteen kinds times four bindings give 52 clips that all start at 0. The ~ binds no object,
    // while Nothing is an object with no components listed.
    for (const auto& [kind, keys] : kinds)
        for (const char* binding : {"~", "Nothing", "Friend", "Fire"})
            clips += fmt::format("\n  - {}: {{bind: {}, at: 0, length: 20, {}}}", kind, binding, keys);

    Meet(Fire + std::string("\n  - {name: Nothing}"));
    Play(clips);
    StepSeconds(0.5f);
    EXPECT_TRUE(Director()->IsPlaying());
    // The clips last 20 seconds, so they are still running when the field under them is replaced.
    AddField(220);
    ChangeField(220);
    StepSeconds(3);
    EXPECT_EQ(Value("Key"), 0);
}

TEST_F(LipSync, TheMouthMovesWithTheLoudnessOfARealVoice) {
    Meet();
    Play("[" + Speech(", extra: 0.3") + "]");
    std::vector<float> loud, quiet;
    while (voice->IsPlaying()) {
        // Each frame's sample is taken from the sound as the frame before left it.
        const float loudness = Loudness();
        lips->SetUpdateDelay(0);
        Step();
        if (loudness > lips->GetMouthTrigger(MEDIUM)) loud.push_back(Opening());
        if (loudness < lips->GetMouthTrigger(SMALL) / 4) quiet.push_back(Opening());
    }
    const auto mean = [](const std::vector<float>& values) {
        return std::reduce(values.begin(), values.end()) / values.size();
    };
    // Enough frames for a fair mean, and no division by zero in the lambda above.
    ASSERT_GT(loud.size(), 10u);
    ASSERT_GT(quiet.size(), 10u);
    EXPECT_GT(mean(loud), 0.5f);
    EXPECT_LT(mean(quiet), 0.25f);
    Step();
    EXPECT_EQ(Mouth(), Vector3(0));
}

TEST_F(LipSync, LoudnessPicksTheShapesAndTheyMoveByTheFrame) {
    Meet();
    lips->SetBlendOpenSpeed(10);
    lips->SetBlendCloseSpeed(10);
    lips->SetUpdateDelay(0);
    // At pitch 0 the source stays on one stretch of the sound.
    Audio()->PlayVoice(voice, Assets::Load<AudioClip>(PalumaVoice), 1, 1);
    // Waits for an audible stretch, since triggers derived from silence would all be 0.
    ASSERT_TRUE(StepUntil([&] { return Loudness() > 0.002f; }, 1));
    voice->SetPitch(0);
    // Disabled while the loudness is measured, so the mouth is shut when it is enabled again. At
    // 10 per frame, the five frames below then give exactly 50.
    lips->SetEnabled(false);
    Step(10);
    const float loudness = Loudness();
    lips->SetMouthTrigger(SMALL, loudness);
    lips->SetMouthTrigger(MEDIUM, loudness * 2);
    lips->SetMouthTrigger(LARGE, loudness * 4);
    lips->SetEnabled(true);
    Step(5);
    EXPECT_THAT(Mouth(), IsNear(Vector3(50, 0, 0), 0.1f));

    // The boost multiplies the loudness, and a level between two triggers is shared by their
    // shapes. 1.25 is a quarter of the way from 1 to 2, hence 75 and 25; 3 is halfway from 2 to 4;
    // 5 is above the top trigger, so LARGE stands alone. Below the first trigger SMALL shrinks in
    // proportion.
    const std::pair<float, Vector3> cases[]{
        {1, {100, 0, 0}}, {0.5f, {50, 0, 0}}, {1.25f, {75, 25, 0}}, {3, {0, 50, 50}}, {5, {0, 0, 100}}};
    for (const auto& [boost, weights] : cases) {
        lips->SetVolumeBoost(boost);
        Step(10);
        EXPECT_THAT(Mouth(), IsNear(weights, 0.1f)) << boost;
    }

    // While a watched shape is on, another speaks and the usual ones keep their weights.
    const int substitute = lips->GetMouthIndex(SMALL);
    // LARGE is still at 100 from the last case, so the watch applies at once. A boost of 3.5 is
    // three quarters of the way from 2 to 4, and the substitute shows that 75 while the other two
    // stay put.
    lips->SyncBlendShapeList().push_back(
        {.watchBlendShapeIndex = lips->GetMouthIndex(LARGE), .lipSyncBlendShapeIndex = substitute});
    lips->SetVolumeBoost(3.5f);
    Step(10);
    EXPECT_THAT(Mouth(), IsNear(Vector3(75, 0, 100), 0.1f));
}

TEST_F(LipSync, TheVoiceFollowsJumpsOfTheSequenceAndEndsWithIt) {
    Meet();
    Play("[" + Speech() + ", " + Speech() + "]");
    for (const double time : {0.8, 0.2}) {
        Director()->SetTime(time);
        Step(2);
        EXPECT_NEAR(voice->Time(), time, 0.05);
    }
    // The second clip plays the same sound, which the first one's end must not stop.
    StepSeconds(voice->Clip()->Length());
    // One full sound length after 0.2 in the first clip is 0.2 in the second.
    EXPECT_NEAR(voice->Time(), 0.2f, 0.1f);
    Director()->Stop();
    EXPECT_FALSE(voice->IsPlaying() || voice->Clip());
}

TEST_F(LipSync, ADisabledMouthStaysShutAndIsEnabledAgainWhenTheSequenceIsCutShort) {
    Meet();
    Play("[" + Speech() + ", DisableLipSync: {bind: Friend, at: 0.4}]");
    StepSeconds(0.45f);
    for (int frame = 0; frame < 20; ++frame, Step()) EXPECT_EQ(Mouth(), Vector3(0));
    // The stop comes while DisableLipSync is in force, so the stop itself has to enable the mouth
    // again.
    Director()->Stop();
    EXPECT_TRUE(lips->Enabled());
}

TEST_F(LipSync, AnExpressionOutlastsTheVoiceUntilTheEventEnds) {
    // Added before Meet because Talker refers to Talk by name. The Wait holds the event open for a
    // second after the voice, and the pout must last through it.
    AddTimeline("Talk", "[" + Speech() + ", Wait: {length: 1}]");
    Meet(R"(  - {name: Talker, template: Prefabs/Gaze/Target, position: [2, 1.5, 2],
     with: {actions: [{timelineComponent: {playableTimeline: Talk, isFinishedAnimationReset: false}}]}})");
    const int pout = face->SharedMesh()->GetBlendShapeIndex("Pout");
    LookAt("Talker");
    ASSERT_TRUE(StepUntil([&] { return voice->IsPlaying(); }));
    LookAway();
    face->SetBlendShapeWeight(pout, 80);
    ASSERT_TRUE(StepUntil([&] { return !voice->IsPlaying(); }));
    Step(10);
    EXPECT_EQ(face->GetBlendShapeWeight(pout), 80);
    PlayToEnd();
    Step(10);
    EXPECT_EQ(face->GetBlendShapeWeight(pout), 0);
}

TEST_F(LipSync, ASingleShapeIsAllOrNothingAndAFullCloseKeepsTheLastSpeed) {
    Meet();
    lips->SetIsUseSingleBlendShape(true);
    lips->SetBlendOpenSpeed(10);
    lips->SetBlendCloseSpeed(10);
    lips->SetUpdateDelay(0);
    // Both curves are flat, so opening moves 10 * 2 = 20 a frame and closing 10 * 0.5 = 5.
    lips->SetOpenCurve(Curve::Linear(0, 2, 1, 2));
    lips->SetCloseCurve(Curve::Linear(-1, 0.5f, 0, 0.5f));
    lips->SetMouthTrigger(LARGE, 0);
    Audio()->PlayVoice(voice, Assets::Load<AudioClip>(PalumaVoice), 1, 1);
    ASSERT_TRUE(StepUntil([&] { return Loudness() > 0.002f; }, 1));
    voice->SetPitch(0);

    for (const bool isCurveUsed : {false, true}) {
        lips->SetIsUseCurveWhenMaxClose(isCurveUsed);
        lips->SetVolumeBoost(1);
        Step(10);
        EXPECT_EQ(Mouth(), Vector3(0, 0, 100));
        lips->SetVolumeBoost(0);
        Step(2);
        // Two frames of closing from 100: with the curve, 2 * 5 leaves 90; without it the opening
        // speed of 20 carries on and leaves 60.
        EXPECT_THAT(Mouth(), IsNear(Vector3(0, 0, isCurveUsed ? 90 : 60), 0.1f));
    }
}

}  // namespace
