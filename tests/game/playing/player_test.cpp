/*
 * Checks how the player's body, phone, reticle and gaze respond to the head, the field's settings
 * and the player's state. A test enters a field, moves the head, steps enough frames for the fade
 * or pose to follow, and reads the result from the body's meshes or from the player. The head is
 * moved either with TurnHead, which works through the input, or with PlaceHead, which detaches the
 * tracker and writes the camera root directly; no test uses both.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/xr/head_tracker.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/fade/ui_out_of_area.h"
#include "game/core/project_define.h"
#include "game/gaze/reticle_pointer.h"
#include "game/playing/player/player_model_controller.h"
#include "tests/support/playing_test.h"

using namespace Engine;
using namespace Corvalen;
using Player::PlayerModelType;

namespace {

class ThePlayerRig : public PlayingTest {
protected:
    /// Puts the head where no desktop input can: the tracker lets go of it.
    static void PlaceHead(Vector3 position, Vector3 angles) {
        // Without this the tracker could write its own pose over the one set below in the next
        // frame. Nothing attaches it again, so the head keeps its place while frames pass.
        FindObjectOfType<HeadTransform>()->SetTarget(nullptr);
        ThePlayer()->MainCameraRoot()->SetLocalPosition(position);
        ThePlayer()->MainCameraRoot()->SetLocalEulerAngles(angles);
    }
    static Ref<Player::PlayerModelController> Body() { return ThePlayer()->GetPlayerModelController(); }
    static Ref<Renderer> Mesh(std::string_view name) {
        return Body()->MeshRoot()->Find(name)->GetComponent<Renderer>();
    }
    // Asks for the material afresh on each call, because the body wears a different one while it
    // fades.
    static float BodyAlpha() { return Mesh("Body")->SharedMaterial()->GetColor("_BaseColor").a; }
    // Compares the state that the animator is in now, so a pose that takes time to reach needs
    // frames stepped first.
    static bool IsPose(std::string_view state) { return Body()->TargetAnimator()->CurrentState().IsName(state); }
    static bool IsPhoneShown() { return Find("Case")->ActiveInHierarchy(); }
    static bool TakesGaze() { return ThePlayer()->GetReticlePointer()->IsRecieveGaze(); }
};

TEST_F(ThePlayerRig, EachBodyTypeHasItsPoseEyesAndPhone) {
    const struct {
        const char* type;
        const char* pose;
        float eyeHeight;
        bool hasPhone, hasBlanket, fadesOnTurning;
    } cases[] = {
        {"Stand", "Stand_Camera_loop", 1.5f, true, false, true},
        {"Sit", "Sit_loop", 1.13f, false, false, true},
        {"SitBlanket", "SitBlanket_loop", 1.13f, false, true, true},
        {"SitBlanketEvent", "SitBlanket_loop", 1.13f, false, true, true},
        {"StandEvent", "Stand_loop", 1.5f, false, false, false},
        {"StandEventFree", "Stand_loop", 1.5f, false, false, true},
        {"StandBlanket", "Stand_Camera_loop", 1.5f, true, false, true},
    };
    Enter("with: {body: None}");
    EXPECT_FALSE(Body());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The case before left the head at -110, which would have the next body start out faded.
        TurnHead(0, 0);
        // Field 220 is defined again for every body type, and the change below then builds the
        // player from it.
        AddField(220, std::string("with: {body: ") + c.type + "}");
        ChangeField(220);
        EXPECT_TRUE(IsPose(c.pose));
        EXPECT_FLOAT_EQ(ThePlayer()->MainCameraRoot()->Position().y, c.eyeHeight);
        EXPECT_EQ(IsPhoneShown(), c.hasPhone);
        EXPECT_EQ(Mesh("Blanket")->GetGameObject()->ActiveSelf(), c.hasBlanket);
        EXPECT_EQ(BodyAlpha(), 1);
        // Well past the angle at which a body fades. StandEvent is the one type here that stays
        // solid.
        TurnHead(-110, 0);
        EXPECT_EQ(ThePlayer()->IsPlayerTransparent(), c.fadesOnTurning);
    }
}

TEST_F(ThePlayerRig, TheBodyFadesWhenTheHeadTurnsAwayAndLeavesItsShadow) {
    Enter(R"(
components: {FieldController: {withTransparentObject: [Mug], activeOnTransparentObject: [Outline]}}
children: [{name: Mug}, {name: Outline}])");
    // 94 degrees leaves the body solid and 96 starts the fade, so the limit lies between the two.
    PlaceHead({}, {0, 94, 0});
    Step(5);
    EXPECT_EQ(BodyAlpha(), 1);

    PlaceHead({}, {0, 96, 0});
    Step(6);
    // Six frames give four and a half steps of 0.1, which leaves an alpha of 0.55.
    EXPECT_NEAR(BodyAlpha(), 1 - 4.5f * 0.1f, 1e-4f);
    EXPECT_THAT(Mesh("Body")->SharedMaterial()->Name(), testing::StartsWith("MirethFade"));
    // Halfway through the fade the phone is still there; it goes, with its collider, once the fade
    // is complete.
    EXPECT_TRUE(IsPhoneShown());
    Step(10);
    // A faded body is not switched off: it goes on casting its shadow. The field's two lists swap
    // at the same time, so Mug goes and Outline comes.
    EXPECT_EQ(Mesh("Body")->GetShadowCastingMode(), ShadowCastingMode::ShadowsOnly);
    EXPECT_FALSE(IsPhoneShown() || Find<Collider>("PhoneModel")->Enabled());
    EXPECT_TRUE(!Find("Mug")->ActiveSelf() && Find("Outline")->ActiveSelf());

    PlaceHead({}, {});
    Step(6);
    // On the way back six frames give four steps, so the alpha has risen from 0 to 0.4.
    EXPECT_NEAR(BodyAlpha(), 4 * 0.1f, 1e-4f);
    Step(10);
    // The space after the name matters: without it "MirethFade" would match too, and a body stuck
    // in its fading material would pass.
    EXPECT_THAT(Mesh("Body")->SharedMaterial()->Name(), testing::StartsWith("Mireth "));
    EXPECT_EQ(Mesh("Body")->GetShadowCastingMode(), ShadowCastingMode::On);
    // The head's mesh goes back to casting a shadow alone, not to being drawn like the body.
    EXPECT_EQ(Mesh("HeadMesh")->GetShadowCastingMode(), ShadowCastingMode::ShadowsOnly);
    EXPECT_TRUE(IsPhoneShown() && Find("Mug")->ActiveSelf() && !Find("Outline")->ActiveSelf());
}

TEST_F(ThePlayerRig, TheBodyFadesWhenTheHeadMovesOffIt) {
    Enter();
    // The head starts 0.11 ahead of the body.
    const std::pair<Vector3, bool> cases[] = {
        {{0.39f, 0.14f, 0.28f}, false}, {{-0.41f, 0, 0}, true}, {{0, 0.15f, 0}, true},        {{0, -0.22f, 0}, true},
        {{0, 0, 0.3f}, true},           {{0, 0, -0.17f}, true}, {{0, -0.21f, -0.15f}, false},
    };
    for (const auto& [position, fades] : cases) {
        PlaceHead(position, {});
        Step(20);
        EXPECT_EQ(ThePlayer()->IsPlayerTransparent(), fades) << testing::PrintToString(position);
    }
}

TEST_F(ThePlayerRig, APhoneHiddenDuringAFieldChangeComesBack) {
    Enter();
    const auto body = Body();
    // Turned right round, so that the phone is hidden when the field changes.
    TurnHead(180, 0);
    AddField(220);
    ChangeField(220);
    // The same body object is carried into the new field, so its hidden phone comes along and has
    // to be brought back by turning the head.
    EXPECT_EQ(Body(), body);
    TurnHead(0, 0);
    StepSeconds(0.5f);
    EXPECT_TRUE(IsPhoneShown());
}

TEST_F(ThePlayerRig, TheHeadIsDrawnOnlyForThePhonesCamera) {
    Enter("components: {FieldController: {isPlayerInPhoneCamera: true}}");
    // The main camera leaves out the head's layer, so the mesh can be drawn normally for the
    // phone's camera without blocking the player's own view.
    EXPECT_FALSE(Camera::Main()->CullingMask().Contains(BaseProjectDefine::LayerNameDictionaly::PlayerHead));
    EXPECT_EQ(Mesh("HeadMesh")->GetShadowCastingMode(), ShadowCastingMode::On);
    EXPECT_TRUE(Find("HeadShadow")->ActiveSelf());
}

TEST_F(ThePlayerRig, AStandingBodyHoldsOutNoEmptyHand) {
    Enter("with: {body: Stand}");
    ThePlayer()->SetEnableUICamera(true);
    Step(30);
    // Checked first, because the pose below is about a hand whose phone is gone.
    ASSERT_FALSE(IsPhoneShown());
    EXPECT_TRUE(IsPose("Stand_Camera_Up_loop"));
    // Showing the phone again is enough to bring back the pose that holds it.
    Body()->SetActivePhoneModel(true);
    Step(30);
    EXPECT_TRUE(IsPose("Stand_Camera_loop"));
}

TEST_F(ThePlayerRig, OnlyASittingBodyReachesForThePhoneAndNotByTheShore) {
    Enter("with: {body: Sit}");
    Body()->SetPhonePickupAnimation(PlayerModelType::Sit);
    EXPECT_TRUE(IsPose("Sit_Camera_Pickup"));
    // Back to the resting pose, so that the single check at the end covers both calls after the
    // scene number is set.
    Body()->SetHoldPhoneAnimation(PlayerModelType::Sit, false);
    // Just the number changes and the field stays, which shows that the pickup depends on the
    // number. The Stand request after it must leave a sitting body alone too.
    RunValues().SetCurrentSceneNo(220);
    Body()->SetPhonePickupAnimation(PlayerModelType::Sit);
    Body()->SetHoldPhoneAnimation(PlayerModelType::Stand, true);
    EXPECT_TRUE(IsPose("Sit_loop"));
}

TEST_F(ThePlayerRig, ThePlayAreasLimitsAreStrict) {
    const struct {
        Vector3 position, angles;
        bool isOut;
    } cases[] = {
        {{0.5f, 0, 0}, {}, true},   {{0.49f, -0.49f, 0.74f}, {}, false},
        {{0, 0, -0.25f}, {}, true}, {{}, {80, 30, 0}, false},
        {{}, {85, 0, 0}, true},     {{}, {0, 0, 140}, false},
        {{}, {0, 0, 180}, true},
    };
    Enter();
    for (const auto& c : cases) {
        PlaceHead(c.position, c.angles);
        Step(12);
        EXPECT_EQ(ThePlayer()->IsOutOfArea(), c.isOut) << &c - cases;
    }

    // The last case left the head rolled by 180, so the warning would still be showing if this
    // field did not switch it off.
    AddField(220, "components: {FieldController: {isOutOfAreaField: false}}");
    ChangeField(220);
    EXPECT_EQ(Common::FadeManager::Instance()->GetUIOutOfArea()->OutOfAreaAlpha(), 0);
}

TEST_F(ThePlayerRig, AnUprightPhoneIsNotedOnlyWithinItsRollAndTheReticleStaysLevel) {
    Enter();
    const struct {
        float roll;
        bool isLeft, isRight;
    } turns[] = {{50, false, false},  {70, true, false},  {130, true, false}, {230, false, true},
                 {310, false, false}, {290, false, true}, {150, true, false}, {10, false, false}};
    for (const auto& turn : turns) {
        PlaceHead({}, {0, 0, turn.roll});
        Step();
        EXPECT_EQ(ThePlayer()->IsFromLeftVerticalScreen(), turn.isLeft) << turn.roll;
        EXPECT_EQ(ThePlayer()->IsFromRightVerticalScreen(), turn.isRight) << turn.roll;
        // However far the head rolls, the reticle's up direction stays that of the world.
        EXPECT_THAT(ThePlayer()->GetReticlePointer()->GetTransform()->Up(), IsNear(UpAxis, 1e-3f));
    }
}

TEST_F(ThePlayerRig, InTheSwipeModeTheCameraTakesGazeOnlyAfterASwipe) {
    Options().SetPlayMode(PlayMode::Swipe);
    Enter();
    ThePlayer()->ChangePlayerState(PlayerState::EventMode);
    // Finishing with the camera leads back to Interactive, yet gaze is still refused, so the state
    // alone does not tell whether it is taken.
    ThePlayer()->ChangePlayerState(PlayerState::CameraModeFinish);
    EXPECT_EQ(ThePlayer()->PlayerState(), PlayerState::Interactive);
    EXPECT_FALSE(TakesGaze());

    ThePlayer()->ChangePlayerState(PlayerState::CameraMode);
    // A second without input shows that waiting does not bring the gaze back; the turn of the head
    // below does.
    StepSeconds(1);
    EXPECT_FALSE(TakesGaze());
    TurnHead(10, 0);
    EXPECT_TRUE(TakesGaze());
}

TEST_F(ThePlayerRig, WithoutAHeadsetViewTheCameraTakesGazeOnlyAfterTheRightStickMoves) {
    // Set before Restart, so that the game starts up with this loader in place.
    host.xrLoaderName = "Oculus Loader";
    Restart();
    Options().SetPlayMode(PlayMode::NotVR);
    Enter();
    ThePlayer()->ChangePlayerState(PlayerState::EventMode);
    ThePlayer()->ChangePlayerState(PlayerState::CameraMode);
    // The left stick is held for a whole second to no effect, while two frames of the right one
    // are enough.
    host.SetPadAxis(PadAxis::LeftX, 1);
    StepSeconds(1);
    EXPECT_FALSE(TakesGaze());
    host.SetPadAxis(PadAxis::RightX, 1);
    Step(2);
    EXPECT_TRUE(TakesGaze());
}

TEST_F(ThePlayerRig, AFieldCanKeepTheBodyWhenTheHeadMovesOffIt) {
    Enter("components: {FieldController: {isNotPlayerTransparent: true}}");
    // In an ordinary field 0.41 to the side already fades the body, so at 0.45 the field's setting
    // is what keeps it.
    PlaceHead({0.45f, 0, 0}, {});
    Step(20);
    EXPECT_FALSE(ThePlayer()->IsPlayerTransparent());
}

}  // namespace
