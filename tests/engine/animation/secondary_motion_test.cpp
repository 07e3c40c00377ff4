/*
 * Checks the motion laid over a figure's pose: the Animator's look-at, which splits a turn between
 * chest, head and eye, and SpringBones, which let a braid trail behind its figure. Stare passes
 * its weights and target to the Animator from the OnAnimatorIK callback, so a test changes the
 * weights, steps and reads the bones. The spring test pushes the figure sideways and compares the
 * braid's swing under different settings and frame times.
 */
#include "engine/animation/animator.h"
#include "engine/animation/spring_bones.h"
#include "tests/support/engine_test.h"

using namespace Engine;

namespace {

class Stare : public Component, public IAnimatorIK {
public:
    void OnAnimatorIK() override {
        const Ref<Animator> animator = GetComponent<Animator>();
        animator->SetLookAtWeight(weights.weight, weights.body, weights.head, weights.eyes, weights.clamp);
        // The figure faces yaw 90, so this world position lies 60 degrees to its right, the turn
        // that the cases share out.
        animator->SetLookAtPosition(Euler(0, 90 + 60, 0) * ForwardAxis * 1000.0f);
    }

    LookAtWeights weights;
};

using SecondaryMotionTest = EngineTest;

TEST_F(SecondaryMotionTest, LookAtSharesTheTurnAmongBodyHeadAndEyes) {
    const Ref<GameObject> figure = Spawn(R"(
rotation: [0, 90, 0]
components: {Animator: {lookAt: {body: [Chest], head: [Head], eyes: [Eye], maxEyeAngle: 15}}}
children: [{name: Chest, children: [{name: Head, children: [{name: Eye, rotation: [0, 180, 0]}]}]}])");
    const Ref<Stare> stare = figure->AddComponent<Stare>();
    // Yaws are local, so each bone's share is read apart from what its parent has turned.
    const auto yawOf = [&](const char* bone) {
        return figure->GetTransform()->FindDescendant(bone)->LocalEulerAngles().y;
    };

    // In the second row the chest takes half of 60 and the head half of the remaining 30. In the
    // fourth the eyes would need 60 but stop at maxEyeAngle, 15. In the fifth the clamp cuts 60 to
    // 45, and in the last a total weight of 0 cancels all shares.
    const std::pair<LookAtWeights, Vector3> cases[]{
        {{1, 0, 1, 1, 0}, {0, 60, 0}}, {{1, 0.5f, 0.5f, 0, 0}, {30, 15, 0}}, {{0.5f, 0, 1, 0, 0}, {0, 30, 0}},
        {{1, 0, 0, 1, 0}, {0, 0, 15}}, {{1, 0, 1, 0, 0.75f}, {0, 45, 0}},    {{0, 1, 1, 1, 0}, {0, 0, 0}},
    };
    for (const auto& [weights, yaws] : cases) {
        stare->weights = weights;
        Step(3);
        // DeltaAngle gives a signed difference, so a yaw just below 360 counts as nearly 0. The
        // eye is measured from its rest yaw of 180.
        const Vector3 turned(DeltaAngle(0, yawOf("Chest")), DeltaAngle(0, yawOf("Head")),
                             DeltaAngle(180, yawOf("Eye")));
        EXPECT_THAT(turned, IsNear(yaws, 0.2f));
    }
}

TEST_F(SecondaryMotionTest, SpringsLagSettleAndObeyTheRatio) {
    for (const float frameTime : {1.0f / 240, 1.0f / 60, 0.1f}) {
        host.frameTime = frameTime;
        const Ref<GameObject> figure = Spawn(R"(
components: {SpringBones: {roots: [Braid], maxAngle: 40}}
children: [{name: Braid, children: [{name: Tip, position: [0, -0.2, 0]}]}])");
        const Ref<SpringBones> springs = figure->GetComponent<SpringBones>();
        const Ref<Transform> braid = figure->GetTransform()->Find("Braid");
        // Moves the figure 0.3 along x, lets one frame pass and returns how far the braid has
        // swung from its rest rotation, which is the identity.
        const auto shove = [&] {
            figure->GetTransform()->SetPosition(figure->GetTransform()->Position() + Vector3(0.3f, 0, 0));
            Step();
            return Angle(braid->LocalRotation(), IdentityRotation);
        };
        Step();

        // No bone is marked as animated yet, so even a ratio of 0 leaves the full swing, limited
        // by maxAngle.
        springs->SetDynamicRatio(0);
        const float swing = shove();
        EXPECT_GT(swing, 20) << "the ratio holds only marked bones";
        EXPECT_LT(swing, 40.1f);
        EXPECT_LT(braid->Find("Tip")->Position().x, figure->GetTransform()->Position().x);
        StepSeconds(4);
        EXPECT_LT(Angle(braid->LocalRotation(), IdentityRotation), 0.2f);

        springs->SetAnimatedBones(springs->BoneNames());
        EXPECT_LT(shove(), 0.1f);
        // The braid has to come to rest first, so that the same shove can be compared with the
        // first swing: a ratio of 0.5 must give half of it.
        StepSeconds(4);
        springs->SetDynamicRatio(0.5f);
        EXPECT_NEAR(shove(), swing / 2, 0.5f);
    }
}

}  // namespace
