#include "engine/ui/canvas_group.h"
#include "engine/ui/events/event_trigger.h"
#include "game/core/pause_manager.h"
#include "game/menus/list_select_window.h"
#include "tests/game/devices/device_test.h"

namespace {

using namespace Engine;
using Corvalen::EngineLibrary::PauseManager;

constexpr Vector2 Middle{640, 360};

class Touches : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        canvas = SpawnTouchCanvas();
        a = AddButton("a", "[0, 0]");
        b = AddButton("b", "[300, 0]");
        Step();
    }

    Ref<Button> AddButton(const std::string& name, const std::string& position) {
        const auto object = Spawn(
            "components: {RectTransform: {size: 100, position: " + position + "}, Image: , Button: , EventTrigger: }",
            canvas);
        const auto note = [&](Event& event, std::string word) {
            event.AddListener(object, [this, entry = name + " " + word + ", "] { events += entry; });
        };
        note(object->GetComponent<Button>()->OnClick(), "click");
        note(object->GetComponent<EventTrigger>()->Entry(EventTriggerType::PointerDown), "down");
        note(object->GetComponent<EventTrigger>()->Entry(EventTriggerType::PointerUp), "up");
        return object->GetComponent<Button>();
    }

    /// What a touch reports that begins on the first button and ends this far from there.
    std::string Slide(Vector2 move = {}) {
        Drag(MouseButton::Left, Middle, {move});
        return std::exchange(events, "");
    }

    Ref<Transform> canvas;
    Ref<Button> a, b;
    std::string events;
};

TEST_F(Touches, AButtonIsClickedOnlyByATouchThatBeginsAndEndsOnIt) {
    EXPECT_EQ(Slide({20, 0}), "a down, a click, a up, ");
    EXPECT_EQ(Slide({300, 0}), "a down, a up, ");
    EXPECT_EQ(Slide({0, 200}), "a down, a up, ");
    EXPECT_FALSE(a->IsPressed());
    Drag(MouseButton::Left, {640, 100}, {{0, 260}});
    EXPECT_EQ(events, "");

    host.Tap(Middle);
    Step(2);
    EXPECT_EQ(events, "a click, a up, ");
}

TEST_F(Touches, AButtonUnderAPictureIsClickedButItsTriggerIsLeftOut) {
    Spawn("components: {RectTransform: {size: 60}, Image: }", a->GetTransform());
    Step();
    EXPECT_EQ(Slide({20, 0}), "a click, ");
    EXPECT_FALSE(a->IsPressed());
}

TEST_F(Touches, AButtonThatCannotBeUsedIsNotClickedAndShieldsTheOneBehind) {
    const auto front = AddButton("front", "[0, 0]");
    Step();
    front->SetInteractable(false);
    EXPECT_THAT(Slide(), testing::Not(testing::HasSubstr("click")));
    front->SetInteractable(true);
    front->SetEnabled(false);
    EXPECT_THAT(Slide(), testing::Not(testing::HasSubstr("click")));
}

TEST_F(Touches, PassAPlainPictureButNotAnEnabledInputBlock) {
    SpawnTemplate("Prefabs/UI/InputBlock", canvas);
    Step();
    EXPECT_EQ(Slide(), "a click, ");

    const auto window = Spawn(R"(
components: {RectTransform: {anchor: Stretch}, ListSelectWindow: {inputBlockObject: Block}}
children: [{name: Block, template: Prefabs/UI/InputBlock}])",
                              canvas)
                            ->GetComponent<Common::ListSelectWindow>();
    Step();
    EXPECT_EQ(Slide(), "");
    window->SetInputBlockObjectEnable(false);
    EXPECT_EQ(Slide(), "a click, ");

    // Nor does a touch that was already down get through.
    host.SetMouseButton(MouseButton::Left, true);
    Step();
    window->SetInputBlockObjectEnable(true);
    host.SetMouseButton(MouseButton::Left, false);
    Step();
    EXPECT_EQ(events, "");
}

class CloseButton : public DeviceTest {
protected:
    static Ref<GameObject> Object() { return Overlay()->CloseButton()->GetGameObject(); }
    /// Nothing while it is hidden.
    static std::optional<float> Alpha() {
        return Object()->ActiveSelf() ? std::optional(Object()->GetComponent<CanvasGroup>()->Alpha()) : std::nullopt;
    }
    static auto IsHalfThere() { return testing::Optional(testing::FloatNear(0.5f, 0.11f)); }
};

TEST_F(CloseButton, FadesInOnATapAndOutFiveSecondsAfterTheLast) {
    EnterIn(PlayMode::Gyro);
    EXPECT_EQ(Alpha(), std::nullopt);
    Touch(Middle);
    Step(7);
    EXPECT_THAT(Alpha(), IsHalfThere());
    StepSeconds(3);
    Touch(Middle);
    EXPECT_EQ(Alpha(), 1);
    StepSeconds(4.9f);
    EXPECT_EQ(Alpha(), 1);
    Step(13);
    EXPECT_THAT(Alpha(), IsHalfThere());
    Step(12);
    EXPECT_EQ(Alpha(), std::nullopt);
}

TEST_F(CloseButton, AFadeInStopsTheFadeOut) {
    EnterIn(PlayMode::Gyro);
    Touch(Middle);
    StepSeconds(5.1f);
    ASSERT_THAT(Alpha(), IsHalfThere());
    Touch(Middle);
    for (int frame = 0; frame < 25; ++frame) {
        const auto before = Alpha();
        Step();
        ASSERT_GE(Alpha(), before);
    }
    EXPECT_EQ(Alpha(), 1);
    StepSeconds(5.1f);
    EXPECT_EQ(Alpha(), std::nullopt);
}

TEST_F(CloseButton, ComesWithTheBackKeyAndStaysThroughThePauseThatItEnds) {
    EnterIn(PlayMode::Gyro);
    OpenPauseMenu();
    StepSeconds(6);
    EXPECT_EQ(Alpha(), 1);
    Touch(Object());
    EXPECT_TRUE(StepUntil([] { return !PauseManager::Instance()->IsPause(); }, 2));
}

TEST_F(CloseButton, IsAlwaysThereInTheHeadsetView) {
    EnterIn(PlayMode::VR);
    StepSeconds(6);
    EXPECT_EQ(Alpha(), 1);
    Touch(Object());
    Step();
    EXPECT_TRUE(PauseManager::Instance()->IsPause());
}

}  // namespace
