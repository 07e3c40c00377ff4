/*
 * Plays the game's own fields from a chosen scene number and checks what they lead to. Open sets
 * the number, starts the playing scene and waits until the scene manager is at rest; the tests
 * then wait for sequences, chats and fades, and look at targets to make choices. Decide waits for
 * a sequence both to start and to stop, so it has to be called when none is running.
 */
#include "engine/sequencer/playable_director.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/playing/phone/phone_message.h"
#include "tests/support/playing_test.h"

using namespace Engine;
using namespace Corvalen;
using Common::FadeManager;
using Common::GameSceneManager;

namespace {

/// The game's own fields. The ones that a visit passes are also played by `qesta-autoplay day`.
class TheVisit : public PlayingTest {
protected:
    void Open(int sceneNo) {
        // Both numbers are set before the scene changes, so that the playing scene starts in this
        // field.
        RunValues().SetStartSceneNo(sceneNo);
        RunValues().SetCurrentSceneNo(sceneNo);
        const auto scenes = GameSceneManager::Instance();
        scenes->ChangeScene(Common::GameSceneType::PLAYING);
        // A failed ASSERT in a helper leaves just the helper; the test that called it goes on.
        ASSERT_TRUE(StepUntil([&] { return scenes->SceneState() == GameSceneManager::SceneStateType::DEFAULT; }));
    }
    static bool IsScreenClear() { return !FadeManager::Instance()->IsEnableFade(); }
    static bool IsSequencePlaying() { return TheField()->GetComponent<PlayableDirector>()->IsPlaying(); }
    // The state can be Interactive while the screen is still covered, so both are needed before
    // looking at something counts.
    static bool TakesGaze() { return ThePlayer()->PlayerState() == PlayerState::Interactive && IsScreenClear(); }

    /// Looks at a target until its sequence has played, or has paused.
    void Decide(std::string_view target) {
        LookAt(target);
        // The start gets a short limit of its own, so a target that does not react fails here and
        // is not mistaken for a sequence that has already ended.
        ASSERT_TRUE(StepUntil(IsSequencePlaying, 6)) << target;
        ASSERT_TRUE(StepUntil([] { return !IsSequencePlaying(); }, 60)) << target;
        StepSeconds(0.1f);
    }
};

TEST_F(TheVisit, FieldTenPlaysTheOpeningChatOnceAndLeadsToTheOpening) {
    Open(10);
    ASSERT_TRUE(StepUntil([] { return !FindObjectsOfType<PhoneMessage>().empty(); }));
    ASSERT_TRUE(StepUntil(IsScreenClear));

    std::size_t mostChats = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Counted at every check on the way, since a second chat opened beside the first could
            // be gone again by the end.
            mostChats = std::max(mostChats, FindObjectsOfType<PhoneMessage>().size());
            return RunValues().CurrentSceneNo() == 100;
        },
        90));
    EXPECT_EQ(mostChats, 1u);
    // The number changes while the screen is still covered, and the fade then has to lift within
    // its limit.
    EXPECT_FALSE(IsScreenClear());
    EXPECT_TRUE(StepUntil(IsScreenClear, 5));
    EXPECT_EQ(RunValues().GetUserActionValue("IsPlayTutorial"), 1);
}

TEST_F(TheVisit, TheOpeningLeavesTheFirstHintStanding) {
    Open(100);
    ASSERT_TRUE(StepUntil([] { return RunValues().CurrentSceneNo() == 210; }, 90));
    // With the gaze turned away nothing can be chosen, so the hint must still be there after five
    // seconds.
    LookAway();
    StepSeconds(5);
    EXPECT_TRUE(TakesGaze());
    EXPECT_TRUE(Find("LookHint")->ActiveSelf());
}

// The autoplayer always gives the first answer, and never lets its gaze rest.
TEST_F(TheVisit, AGazeLeftOnAnyAnswerDoesNotLeaveTheField) {
    struct Case {
        int sceneNo;
        const char* asker;
        int answers;
    };
    // Two, three and two answers make seven rounds, and each starts the game afresh because an
    // answer cannot be taken back.
    for (const auto& [sceneNo, asker, answers] :
         {Case{230, "DogTarget", 2}, Case{400, "PalumaTarget", 3}, Case{501, "SunTarget", 2}}) {
        for (int answer = 1; answer <= answers; ++answer) {
            SCOPED_TRACE(testing::Message() << "field " << sceneNo << ", answer " << answer);
            Restart();
            Open(sceneNo);
            ASSERT_TRUE(StepUntil(IsSequencePlaying));
            // The field's first sequence must be over and the gaze accepted before the asker is
            // looked at.
            ASSERT_TRUE(StepUntil([] { return !IsSequencePlaying() && TakesGaze(); }));
            Decide(asker);
            ASSERT_EQ(ThePlayer()->ActionState(), ActionState::Choice);
            StepSeconds(1);
            Decide("Answer" + std::to_string(answer));
            EXPECT_NE(ThePlayer()->ActionState(), ActionState::Choice);
            // The gaze still rests on the answer, as nothing has moved it since Decide. Twenty
            // seconds give it time to set off something that would change the field.
            StepSeconds(20);
            EXPECT_EQ(RunValues().CurrentSceneNo(), sceneNo);
        }
    }
}

}  // namespace
