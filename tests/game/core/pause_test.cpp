/*
 * Opens and closes the pause menu through the PauseManager and checks what is held meanwhile: the
 * time scale, the voices and, in some scenes, the music. The fixture raises the close-button flag
 * and runs the manager's update directly, so a request is handled without a frame passing. Other
 * tests bar the request, leave for the title or count panels.
 */
#include "game/core/audio/audio_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/pause_manager.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/playing/pause/pause_menu_window.h"
#include "tests/support/game_test.h"

namespace {

using namespace Engine;
using namespace Common;
using namespace Corvalen;
using namespace Corvalen::EngineLibrary;
using AudioType = AudioManager::AudioType;

class Pause : public GameTest {
protected:
    void Prepare() override {
        GameTest::Prepare();
        pause = PauseManager::Instance();
        pause->SetCanvasTransform(SpawnTouchCanvas());
    }

    void Request() {
        pause->SetIsCardboardCloseButton(true);
        pause->OnUpdate();
    }

    // Gives up after 2 s and returns false, so callers assert the result before they touch the
    // window.
    [[nodiscard]] bool Open() {
        Request();
        return StepUntil([&] { return pause->IsPauseWindowOpenFinished(); }, 2);
    }

    Ref<PauseManager> pause;
};

TEST_F(Pause, HoldsTimeAndVoicesUntilItIsClosedEvenUnderAFade) {
    std::string calls;
    pause->onOpen = [&](bool) { calls += "open "; };
    pause->onClose = [&](bool) { calls += "close "; };
    ASSERT_TRUE(Open());
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(AudioManager::Instance()->IsPaused(AudioType::Voice));
    EXPECT_FALSE(AudioManager::Instance()->IsPaused(AudioType::Bgm));
    EXPECT_FALSE(AudioManager::Instance()->IsPaused(AudioType::Se));

    FadeManager::Instance()->StartFadeOut(5);
    Request();
    // A second request during the closing must neither reopen the menu nor run the close callback
    // twice.
    Request();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(AudioManager::Instance()->IsPaused(AudioType::Voice));
    // Time and voices come back at the request itself, while the pause lasts until the window has
    // gone.
    EXPECT_TRUE(pause->IsPause());
    StepSeconds(1);
    EXPECT_FALSE(pause->IsPause());
    EXPECT_FALSE(pause->GetPauseMenuWindow());
    EXPECT_EQ(calls, "open close ");
}

TEST_F(Pause, ARefusedRequestIsDroppedNotKept) {
    // The update after the bar is lifted carries no new request, so a pause at that point would
    // mean the old one had been kept.
    const auto expectDropped = [&](const std::function<void()>& clear) {
        Request();
        clear();
        pause->OnUpdate();
        EXPECT_FALSE(pause->IsPause());
    };
    pause->SetPauseEnable(false);
    expectDropped([&] { pause->SetPauseEnable(true); });
    FadeManager::Instance()->StartFadeOut(0);
    expectDropped([] { FadeManager::Instance()->StartFadeIn(0); });
    GameSceneManager::Instance()->ChangeScene(GameSceneType::TITLE3D);
    expectDropped([&] { Step(); });
    // Shows that the refusals came from the bars and not from a manager that can no longer pause.
    EXPECT_TRUE(Open());
}

TEST_F(Pause, EndingTheVisitFadesToBlackWhateverElseFadesAndRequestsTheTitle) {
    ASSERT_TRUE(Open());
    Touch(pause->GetPauseMenuWindow()->UICampEndButton()->GetGameObject());
    ASSERT_TRUE(pause->IsReturnToTitle());
    const auto scenes = GameSceneManager::Instance();
    // Started after the return to the title, at high priority and far longer than the 3 s allowed
    // below, this fade must neither delay the scene change nor lighten the screen.
    FadeManager::Instance()->StartFadeIn(10, FadeManager::Priority::High);
    ASSERT_TRUE(StepUntil([&] { return scenes->NextSceneType() == GameSceneType::TITLE; }, 3));

    EXPECT_EQ(FadeManager::Instance()->CurrentFrontColor(), Color::Black);
    EXPECT_EQ(scenes->NextSceneFadeInType(), GameSceneManager::SceneFadeInType::Black);
    EXPECT_EQ(RunValues().StartTitleType(), TitleWindowType::Top);
    EXPECT_FALSE(RunValues().IsPlayTitleLogoAnim());
    EXPECT_FALSE(pause->IsPause());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(AudioManager::Instance()->IsPaused(AudioType::Voice));
}

TEST_F(Pause, HoldsTheMusicOnlyOnTheLastMorning) {
    ASSERT_TRUE(LoadScene("PlayingScene"));
    for (const auto& [sceneNo, isHeld] : {std::pair{410, false}, std::pair{500, true}, std::pair{503, true}}) {
        RunValues().SetCurrentSceneNo(sceneNo);
        pause->Pause();
        EXPECT_EQ(AudioManager::Instance()->IsPaused(AudioType::Bgm), isHeld) << sceneNo;
        // Unpausing has to release the music, or the next round would start with it already held.
        pause->UnPause();
        EXPECT_FALSE(AudioManager::Instance()->IsPaused(AudioType::Bgm));
    }
}

TEST_F(Pause, CountsThePanelsStuckToTheScreen) {
    const auto first = Spawn("components: {UIStick2D: }");
    const auto second = Spawn("components: {UIStick2D: }");
    Destroy(first);
    Step();
    // One panel is left. A plain flag cleared by the first removal would already read false here.
    EXPECT_TRUE(pause->IsExistStick2D());
    Destroy(second);
    Step();
    EXPECT_FALSE(pause->IsExistStick2D());
}

}  // namespace
