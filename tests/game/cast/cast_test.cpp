/*
 * Spawns the character templates and measures them on bones, blend shapes and animator states.
 * SpawnPaluma must come before Part and Shape, which look into the figure it stored last. Poses,
 * blinks and speech unfold over time, so the tests step frames and then sample, or wait for a
 * condition.
 */
#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/gaze/characters/ik_look_at_controller.h"
#include "game/gaze/characters/model_animation_controller.h"
#include "tests/support/game_test.h"

namespace {

using namespace Engine;
using namespace Corvalen::ModelController;

/// The authored characters, with the components that drive them in play.
class CastTest : public GameTest {
protected:
    /// Without her colours by time of day, which need a field.
    void SpawnPaluma(std::string_view pose) {
        // Doubled braces come out single, so the pose "Sit" yields with: {pose: Sit}.
        paluma = Spawn(fmt::format(
            "{{template: Prefabs/Characters/Paluma, with: {{pose: {}}}, components: {{ModelColorComponent: remove}}}}",
            pose));
        animator = paluma->GetComponent<Animator>();
    }

    Ref<Transform> Part(std::string_view name) const { return paluma->GetTransform()->FindDescendant(name); }

    float Shape(const std::string& name) const {
        const auto face = Part("Face")->GetGameObject()->GetComponent<SkinnedMeshRenderer>();
        return face->GetBlendShapeWeight(face->SharedMesh()->GetBlendShapeIndex(name));
    }

    Ref<GameObject> paluma;
    Ref<Animator> animator;
};

TEST_F(CastTest, PalumaTakesHerStartPoseAlsoWhenRestartedAtOnce) {
    const std::pair<const char*, float> eyeHeights[] = {
        {"Stand", 1.34f}, {"Sit", 1.05f}, {"SitBlanket", 1.05f}, {"Squat", 0.83f}};
    for (const auto& [pose, height] : eyeHeights) {
        SpawnPaluma(pose);
        // No frame has run since the spawn, so the restart comes before the first update and must
        // still lead to the requested pose.
        paluma->GetComponent<ModelAnimationController>()->RestartAnimation();
        StepSeconds(0.5f);
        EXPECT_NEAR(Part("Brow")->Position().y, height, 0.03f) << pose;
    }
}

TEST_F(CastTest, WaitBeforeASequenceEndsInAPostureSheDidNotStartIn) {
    RunValues().SetUserActionValue("IsFinished_Interactive_Tutorial", 1);
    SpawnPaluma("Stand");
    Step();
    // Takes her from the standing start into a seated state. A wait for the start pose to return
    // might never end, hence the limit of five seconds.
    animator->Play("Sit_Wave");
    Step();
    const RoutineHandle wait = StartRoutine(paluma->GetComponent<ModelAnimationController>()->ActionWaitCoroutine());
    EXPECT_TRUE(StepUntil([&] { return !wait.IsRunning(); }, 5));
}

TEST_F(CastTest, PalumaBlinksButNotOverEyesThatAreAlreadyShut) {
    SpawnPaluma("Stand");
    EXPECT_TRUE(StepUntil([&] { return Shape("Blink") > 90; }, 8));
    StepSeconds(0.5f);
    EXPECT_EQ(Shape("Blink"), 0);

    animator->Play("Squat_Pet_loop");
    // This wait is meant to run out. Twelve seconds exceed the eight in which a blink had to
    // appear above, and Happy at 100 shows the eyes shut by another shape.
    EXPECT_FALSE(StepUntil([&] { return Shape("Blink") > 0; }, 12));
    EXPECT_EQ(Shape("Happy"), 100);
}

TEST_F(CastTest, SpokenLineUsesEveryMouthShape) {
    SpawnPaluma("Stand");
    const auto voice = Part("Voice")->GetGameObject()->GetComponent<AudioSource>();
    voice->SetClip(Assets::Load<AudioClip>("VO_2_Mireth_sys_SubTitle"));
    voice->Play();
    std::map<std::string, float> widest{{"MouthSmall", 0}, {"MouthMedium", 0}, {"MouthLarge", 0}};
    // The condition doubles as a sampler: whenever it is evaluated it keeps the largest weight of
    // each mouth shape, and it ends the wait when the clip stops.
    ASSERT_TRUE(StepUntil([&] {
        for (auto& [shape, weight] : widest) weight = std::max(weight, Shape(shape));
        return !voice->IsPlaying();
    }));
    for (const auto& [shape, weight] : widest) EXPECT_GT(weight, 50) << shape;
}

TEST_F(CastTest, HeadAndBothEyesTurnTowardsWhatSheLooksAt) {
    SpawnPaluma("Stand");
    // Seen from the origin the target is 45 degrees to the side, near the height of the standing
    // brow. A forward x of 0.4 means a turn of about 24 degrees.
    const Ref<GameObject> target = Spawn("position: [2, 1.35, 2]");
    paluma->GetComponent<IKLookAtController>()->SetLookAtTarget(target->GetTransform());
    StepSeconds(2);
    const float head = Part("Head")->Forward().x;
    EXPECT_GT(head, 0.4f);
    EXPECT_GT(Part("Eye_L")->Forward().x, head);
    EXPECT_GT(-Part("Eye_R")->Forward().x, head) << "this bone faces backwards";
}

TEST_F(CastTest, AnimalsStartInTheirIdles) {
    for (const auto& [name, state] :
         {std::pair{"Dog", "Stand_loop"}, {"Bird", "Idle_loop"}, {"Squirrel", "Sit_loop"}}) {
        const Ref<GameObject> animal = SpawnTemplate(std::string("Prefabs/Characters/") + name);
        StepSeconds(0.5f);
        EXPECT_TRUE(animal->GetComponentsInChildren<Animator>().back()->CurrentState().IsName(state)) << name;
    }
}

}  // namespace
