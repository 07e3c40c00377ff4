/*
 * Runs fades through the shared FadeManager and steps game time to check who holds the front
 * screen, what colour it shows and when the callbacks run. The fixture's helpers pass one colour
 * for both ends of a fade, so the colour on screen tells which fade is being drawn. Callbacks add
 * their fade's name to one list, whose order shows which waited for which.
 */
#include "engine/render/renderer.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/fade/ui_fade_screen.h"
#include "game/core/fade/ui_out_of_area.h"
#include "game/core/project_define.h"
#include "tests/support/game_test.h"

namespace {

using namespace Engine;
using namespace Common;
using enum FadeManager::Priority;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

class Fade : public GameTest {
protected:
    void Front(float time, Color color, FadeManager::Priority priority, std::string name) {
        FadeManager::Instance()->StartFade(time, Curve::Linear(0, 0, time, 1), color, color, priority, Note(name));
    }
    void Back(float time, Color color, FadeManager::Priority priority, std::string name) {
        FadeManager::Instance()->StartBackFade(time, Curve::Linear(0, 0, time, 1), color, color, priority, Note(name));
    }
    // The callback keeps its own copy of the name but only a pointer to the fixture, so it must
    // not run once the fixture is gone.
    FadeManager::Callback Note(std::string name) {
        return [this, name] { finished.push_back(name); };
    }
    static Color FrontColor() { return FadeManager::Instance()->CurrentFrontColor(); }

    std::vector<std::string> finished;
};

TEST_F(Fade, FollowsScaledTimeAndEndsOnItsTarget) {
    const Color white = FadeManager::FixWhiteColor(Color::White, Corvalen::BaseProjectDefine::WhiteColor);
    FadeManager::Instance()->StartFadeOut(1, white);
    StepSeconds(0.5f);
    // With time stopped, two more seconds must leave alpha at about 0.5; a fade that ignored the
    // time scale would have reached 1.
    Time::SetTimeScale(0);
    StepSeconds(2);
    EXPECT_NEAR(FrontColor().a, 0.5f, 0.04f);

    Time::SetTimeScale(1);
    StepSeconds(0.6f);
    EXPECT_EQ(FrontColor(), (Color{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_FALSE(FadeManager::Instance()->IsFading());
}

// Equal priority is not enough to take the screen. "equal" asks for 0.1 s and "lower" for 5 s, yet
// both callbacks run at the holder's end, just after its own.
TEST_F(Fade, ARefusedFadeDrawsNothingAndEndsWithTheHolder) {
    Front(1, Red, High, "holder");
    Front(0.1f, Blue, High, "equal");
    Front(5, Blue, Low, "lower");
    StepSeconds(0.9f);
    EXPECT_EQ(FrontColor().b, 0);
    EXPECT_THAT(finished, testing::IsEmpty());

    StepSeconds(0.2f);
    EXPECT_THAT(finished, testing::ElementsAre("holder", "equal", "lower"));
    EXPECT_EQ(FrontColor(), Red);
    EXPECT_FALSE(FadeManager::Instance()->IsFading());
}

TEST_F(Fade, ADisplacedFadeLeavesTheNewHolderAlone) {
    Front(0.3f, Blue, Low, "displaced");
    Step(3);
    Front(1, Red, High, "holder");
    // These 0.6 s take the displaced fade past its own 0.3 s, which must not end or recolour the
    // holder.
    StepSeconds(0.6f);
    EXPECT_EQ(FrontColor().b, 0);
    EXPECT_TRUE(FadeManager::Instance()->IsFading());

    StepSeconds(0.5f);
    EXPECT_THAT(finished, testing::ElementsAre("holder", "displaced"));
    EXPECT_EQ(FrontColor(), Red);
}

TEST_F(Fade, TheBackScreenIsRefusedDuringAFrontFadeUntilItHasBeenUsedOnce) {
    Front(1, Red, Low, "front");
    Back(0.2f, Blue, Low, "refused");
    Step();
    EXPECT_THAT(finished, testing::ElementsAre("refused"));
    EXPECT_TRUE(FadeManager::Instance()->IsFading());
    EXPECT_FALSE(FadeManager::Instance()->IsEnableBackFade());

    StepSeconds(1.1f);
    // Run once the front fade is over, this zero-length back fade is what lets "taken" through
    // during the next front fade.
    Back(0, Color::Clear, Low, "first");
    Front(1, Red, Low, "front");
    Back(0.2f, Blue, Low, "taken");
    StepSeconds(0.1f);
    EXPECT_TRUE(FadeManager::Instance()->IsEnableBackFade());
}

TEST_F(Fade, OutlivesWhoeverWaitsForIt) {
    const auto waiter = GameObject::Create("Waiter");
    waiter->AddComponent<Component>()->StartCoroutine(FadeManager::Instance()->FadeOut(0.5f));
    Step(2);
    // Only the waiting is tied to the waiter; the fade itself goes on to black.
    Destroy(waiter);
    StepSeconds(0.6f);
    EXPECT_FALSE(FadeManager::Instance()->IsFading());
    EXPECT_EQ(FrontColor(), Color::Black);
}

TEST_F(Fade, AClearQuadIsNotDrawn) {
    const Ref<Renderer> front = FindObjectOfType<UIFadeScreen>()->FrontFadeRenderer();
    FadeManager::Instance()->StartFadeOut(0.2f);
    Step();
    EXPECT_TRUE(front->IsActiveAndEnabled());
    StepSeconds(0.3f);
    FadeManager::Instance()->StartFadeIn(0.2f);
    // Halfway through the fade in the quad is still partly opaque, so its renderer has to stay on.
    StepSeconds(0.1f);
    EXPECT_TRUE(front->IsActiveAndEnabled());
    StepSeconds(0.2f);
    EXPECT_EQ(FrontColor().a, 0);
    EXPECT_FALSE(front->IsActiveAndEnabled());
}

TEST_F(Fade, TheOutOfAreaScreenStopsAtItsEndsAndIsNoFade) {
    const auto screen = FadeManager::Instance()->GetUIOutOfArea();
    // Alpha goes to 0.8, then 1.1 cut to 1, then 0.2, then below 0 cut to 0; a call returns true
    // when it reaches an end.
    EXPECT_FALSE(screen->IncreaseOutOfAreaAlpha(0.8f));
    EXPECT_TRUE(screen->IncreaseOutOfAreaAlpha(0.3f));
    EXPECT_EQ(screen->GetColor(), Color::Black);
    EXPECT_FALSE(FadeManager::Instance()->IsEnableFade());
    EXPECT_FALSE(screen->DecreaseOutOfAreaAlpha(0.8f));
    EXPECT_TRUE(screen->DecreaseOutOfAreaAlpha(0.3f));
    EXPECT_FALSE(screen->IsOutOfArea());
}

}  // namespace
