/*
 * Checks which button of a ListSelectWindow is current after pad keys, gaze flags or hover flags,
 * with Current giving its index. OpenColumn writes the YAML for a plain column and passes it to
 * Open, which spawns it on the canvas from MenuTest and steps the game until the window takes
 * input; tests with unusual links give Open their own YAML. Keys go through Press and Hold, which
 * run frames themselves, so the result can be read straight after them.
 */
#include "game/menus/list_select_window.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/fade/fade_manager.h"
#include "game/menus/generic_cursor.h"
#include "game/menus/list_select_window_manager.h"
#include "game/menus/ui_button_color_selector.h"
#include "game/menus/ui_up_down_button_controller.h"
#include "tests/game/menus/menu_test.h"

namespace {

using namespace Engine;
using namespace Common;
using namespace Corvalen;

class ListWindow : public MenuTest {
protected:
    /// A column of buttons B0, B1... whose two ends are linked to each other.
    Ref<ListSelectWindow> OpenColumn(int count, std::string_view settings = "") {
        std::string names, children;
        // Each button is linked to its neighbours, modulo count. With 4 buttons, B0 has up (0 + 3)
        // % 4 = B3 and down B1, while B3 has up B2 and down (3 + 1) % 4 = B0, at y = -240. Adding
        // count before taking 1 away keeps the remainder from going negative. The count must be at
        // least 1, since B0 is the start button.
        for (int i = 0; i < count; ++i) {
            names += fmt::format("B{}, ", i);
            children += fmt::format(
                "\n  - {{name: B{0}, template: Prefabs/UI/Button,"
                " with: {{index: {0}, position: [0, {1}], up: B{2}, down: B{3}, isEnd: {4}}}}}",
                i, -80 * i, (i + count - 1) % count, (i + 1) % count, i == 0 || i == count - 1);
        }
        // The settings land inside the ListSelectWindow map, so they must be written as "key:
        // value" pairs. Empty settings leave a trailing comma, which YAML allows in such maps and
        // lists. Doubled braces are fmt's way of writing a single one.
        return Open(
            fmt::format("components: {{ListSelectWindow: {{buttonList: [{}], startButton: B0, {}}}}}\nchildren:{}",
                        names, settings, children));
    }

    // The window gets a frame of its own before it is marked initialized, and two more before a
    // test sends input. A class derived from ListSelectWindow is found here as well.
    Ref<ListSelectWindow> Open(const std::string& yaml) {
        const auto window = Spawn(yaml, canvas)->GetComponent<ListSelectWindow>();
        Step();
        window->SetIsInitialized(true);
        Step(2);
        return window;
    }

    // The index comes from the YAML; a button that gives none counts as 0.
    static int Current(const Ref<ListSelectWindow>& window) { return window->CurrentButton()->Index(); }
};

TEST_F(ListWindow, AHeldKeyRepeatsFasterAndFasterEvenWhilePaused) {
    // Short frames, so that the repeat times below can be told apart to within about a frame.
    host.frameTime = 0.01f;
    const auto window = OpenColumn(20);
    // With game time stopped, only unscaled time can drive the repeat, so the moves are timed with
    // it too.
    Time::SetTimeScale(0);
    host.SetPadButton(PadButton::Down, true);
    std::vector<double> moves;
    // 17 moves in a column of 20 never reach the end, where a held key would stop.
    for (int index = 1; index <= 17; ++index) {
        ASSERT_TRUE(StepUntil([&] { return Current(window) == index; }, 1));
        moves.push_back(Time::UnscaledNow());
    }
    // moves[i] is the time at which button i + 1 was reached. The first gap is the half-second
    // delay, gaps 2 and 14 are 0.12, and gap 15 is the first at the faster 0.07.
    EXPECT_NEAR(moves[1] - moves[0], 0.5, 0.011);
    EXPECT_NEAR(moves[2] - moves[1], 0.12, 0.001);
    EXPECT_NEAR(moves[14] - moves[13], 0.12, 0.001);
    EXPECT_NEAR(moves[15] - moves[14], 0.07, 0.001);
}

TEST_F(ListWindow, HeldKeyStopsAtTheEndOfAListAndAFreshPressWraps) {
    const auto window = OpenColumn(4);
    // From the first move, reaching B3 takes about 0.5 + 0.12 seconds, so two seconds leave ample
    // time to wrap if a held key could.
    Hold(PadButton::Down, 2);
    EXPECT_EQ(Current(window), 3);
    Press(PadButton::Down);
    EXPECT_EQ(Current(window), 0);
}

TEST_F(ListWindow, ADiagonalGoesToTheAxisWithPriority) {
    for (const auto& [priority, expected] : {std::pair{"UpDown", 1}, std::pair{"LeftRight", 0}}) {
        const auto window = OpenColumn(3, fmt::format("stickInputPriority: {}", priority));
        // The second pass lets the stick go. 0.3 seconds is shorter than the repeat delay of 0.5,
        // so the diagonal makes one move at most. The column has no left or right links, so with
        // LeftRight the selection stays at B0.
        for (const float reach : {1.0f, 0.0f}) {
            host.SetPadAxis(PadAxis::LeftX, reach);
            host.SetPadAxis(PadAxis::LeftY, -reach);
            StepSeconds(0.3f);
        }
        EXPECT_EQ(Current(window), expected) << priority;
    }
}

TEST_F(ListWindow, OnlyTheTopWindowReadsKeysAndThePauseMenuStaysOnTop) {
    const auto lower = OpenColumn(4);
    const auto pauseMenu = OpenColumn(4);
    pauseMenu->SetIsPauseMenuWindow(true);
    const auto later = OpenColumn(4);
    // Initialized after the pause menu was marked, yet it must not come to lie above it.
    later->Initialize();
    const auto positions = [&] { return std::vector{Current(lower), Current(later), Current(pauseMenu)}; };

    Press(PadButton::Down);
    EXPECT_THAT(positions(), testing::ElementsAre(0, 0, 1));
    // Each window that is switched off hands the keys to the next one below: first to later, then
    // to lower.
    pauseMenu->GetGameObject()->SetActive(false);
    Press(PadButton::Down);
    EXPECT_THAT(positions(), testing::ElementsAre(0, 1, 1));
    later->GetGameObject()->SetActive(false);
    Press(PadButton::Down);
    EXPECT_THAT(positions(), testing::ElementsAre(1, 1, 1));
}

TEST_F(ListWindow, AFadeBlocksKeysUnlessTheWindowAcceptsThem) {
    const auto window = OpenColumn(3);
    // A fade out of zero length leaves the screen faded, and that state goes on blocking the keys.
    FadeManager::Instance()->StartFadeOut(0);
    Press(PadButton::Down);
    EXPECT_EQ(Current(window), 0);
    window->SetAcceptInputDuringFading(true);
    Press(PadButton::Down);
    EXPECT_EQ(Current(window), 1);
}

TEST_F(ListWindow, GazeSelectsExceptInViewMode) {
    const auto window = OpenColumn(3, "canGazedDecision: true");
    RunValues().SetCurrentGameMode(Parameter::GameSceneParameter::GameMode::View);
    // The flag is set once and stays. View mode ignores it, and after the change to Normal the
    // same flag selects the button.
    window->ButtonList()[2]->SetOnSelect(true);
    Step(2);
    EXPECT_EQ(Current(window), 0);
    RunValues().SetCurrentGameMode(Parameter::GameSceneParameter::GameMode::Normal);
    Step(2);
    EXPECT_EQ(Current(window), 2);
}

TEST_F(ListWindow, HoveringSelectsACursorTargetOnlyAfterThePointerHasMoved) {
    struct HoverWindow : ListSelectWindow {
        void Update() override {
            ListSelectWindow::Update();
            MouseUpdate();
        }
    };
    // The YAML below names HoverWindow, so the type has to be registered before Open.
    Types().Add<HoverWindow>();
    const auto window = Open(R"(
components: {HoverWindow: {buttonList: [A, B, C], startButton: A}}
children:
  - {name: A, template: Prefabs/UI/Button}
  - {name: B, template: Prefabs/UI/Button, with: {index: 1}}
  - {name: C, template: Prefabs/UI/Button, with: {index: 2}, components: {UIButtonComponent: {isCursorTarget: true}}})");
    // All three report the pointer over them, but C alone is a cursor target. Until the right
    // stick moves the pointer, even C is not selected.
    for (const auto& button : window->ButtonList()) button->SetOnMouse(true);
    Step(2);
    EXPECT_EQ(Current(window), 0);
    host.SetPadAxis(PadAxis::RightX, 1);
    Step(2);
    EXPECT_EQ(Current(window), 2);
}

TEST_F(ListWindow, AHiddenNeighbourGivesWayToItsFallbackAndTheCursorFollows) {
    const auto window = Open(R"(
components: {ListSelectWindow: {buttonList: [A, Hidden, C], startButton: A}}
children:
  - name: A
    template: Prefabs/UI/Button
    with: {down: Hidden, up: Hidden}
    components: {UIButtonComponent: {downButtonPatternList: [Hidden, C]}}
  - {name: Hidden, template: Prefabs/UI/Button, active: false, with: {index: 1, isEnd: true}}
  - {name: C, template: Prefabs/UI/Button, with: {index: 2, position: [100, -200]}})");
    const auto cursor = GenericCursor::Create(canvas);
    window->SetCursor(cursor);

    // Up leads to the inactive Hidden and has no fallback, so A stays current. Down goes through
    // its pattern list, passes over Hidden and reaches C.
    Press(PadButton::Up);
    EXPECT_EQ(Current(window), 0);
    EXPECT_FALSE(cursor->GetComponentInChildren<Image>()->Enabled());
    Press(PadButton::Down);
    EXPECT_EQ(Current(window), 2);
    // The YAML marks Hidden as an end and not C, yet C reports one when it stands in for Hidden.
    EXPECT_TRUE(window->CurrentButton()->IsEnd());
    EXPECT_TRUE(cursor->GetComponentInChildren<Image>()->Enabled());
    // The middle of the 1280 by 720 screen is (640, 360); adding C's position (100, -200) gives
    // (740, 160).
    EXPECT_THAT(ScreenPositionOf(cursor->GetGameObject()), IsNear(Vector2(740, 160), 0.5f));
}

TEST_F(ListWindow, ArrowsFireFromTheKeysOnlyWithinTheirRange) {
    const auto window = Open(R"(
components: {ListSelectWindow: {buttonList: [Value], startButton: Value}}
children:
  - name: Value
    template: Prefabs/UI/Button
    with: {left: Value, right: Value}
    components:
      UIButtonComponent: {selectLeftRight: {leftActionButton: Less, rightActionButton: More}}
      UIUpDownButtonController: {upButton: More, downButton: Less}
  - {name: Less, template: Prefabs/UI/RoundButton}
  - {name: More, template: Prefabs/UI/RoundButton})");
    const auto range = window->GetComponentInChildren<UIUpDownButtonController>();
    int value = 1;
    for (const auto& [name, step] : {std::pair{"Less", -1}, std::pair{"More", 1}}) {
        // step is captured by value because the loop variable is gone when a click arrives. value
        // and range are captured by reference and outlive the clicks made below.
        FindGameObject(name)->GetComponent<Button>()->OnClick().AddListener(
            window, [&, step] { range->SetValueUpdate(2, 0, static_cast<float>(value += step)); });
    }
    // Long enough for several repeats, yet value goes from 1 to the upper limit 2 and no further.
    // The hold to the left then takes two steps down to 0.
    Hold(PadButton::Right, 1.5f);
    EXPECT_EQ(value, 2);
    Hold(PadButton::Left, 1.5f);
    EXPECT_EQ(value, 0);
    StepSeconds(0.5f);
    EXPECT_FALSE(FindGameObject("Less")->GetComponent<UIButtonComponent>()->IsPushedAnimPlaying());
}

TEST_F(ListWindow, AColourSelectorTakesItsColourByNameOrKeepsItsOwn) {
    const auto colourOf = [&](std::string_view id, std::string_view color) {
        const auto face =
            Spawn(fmt::format(R"(components: {{UIButtonColorSelector: {{id: {}, color: "{}", autoColorSet: true}}}})",
                              id, color),
                  canvas);
        return face->GetComponent<UIButtonColorSelector>()->GetColor();
    };
    // The id None keeps the colour given, which makes this the reference. Ember replaces its own
    // #102030 by the named colour, the unknown Nowhere keeps what it was given, and Lake is found
    // by name and so differs.
    const Color ember = colourOf("None", "#E2762B");
    EXPECT_EQ(colourOf("Ember", "#102030"), ember);
    EXPECT_EQ(colourOf("Nowhere", "#E2762B"), ember);
    EXPECT_NE(colourOf("Lake", "#E2762B"), ember);
}

}  // namespace
