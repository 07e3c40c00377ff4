/*
 * Plays mouse input against interface trees written as inline markup and checks what is hit,
 * clicked and scrolled. Hits asks the event system directly for the names under a point, while
 * Listen notes trigger clicks by name in the shared clicks list and so must be called before the
 * input. Drag spreads a gesture over frames, because input takes effect when the engine steps.
 */
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/events/base_raycaster.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/scrolling/scroll_rect.h"
#include "engine/ui/scrolling/scrollbar.h"
#include "tests/engine/ui/interface_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace Engine {
namespace {

constexpr Vector2 Centre{640, 360};

/// Hits its own object wherever the pointer is, as a gaze does.
class GazeCaster : public BaseRaycaster {
public:
    void Raycast(PointerEventData&, std::vector<RaycastResult>& results) override {
        results.push_back({.gameObject = GetGameObject(), .module = this, .distance = 0.01f});
    }
    Ref<Camera> EventCamera() override { return {}; }
};

class Pointer : public InterfaceTest {
protected:
    static std::vector<std::string> Hits(Vector2 position) {
        PointerEventData data;
        data.position = position;
        std::vector<RaycastResult> results;
        EventSystem::Current()->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const RaycastResult& result : results) names.push_back(result.gameObject->Name());
        return names;
    }

    void Listen(const std::string& name) {
        const Ref<EventTrigger> trigger = Get<EventTrigger>(name);
        trigger->Entry(EventTriggerType::PointerClick).AddListener(trigger, [=, this] { clicks.push_back(name); });
    }

    void Drag(Vector2 from, Vector2 to, int restingFrames = 30) {
        host.MoveMouse(from);
        host.SetMouseButton(MouseButton::Left, true);
        // The first Step shows the press where it began. Each later round moves a fifth of the
        // way, and the end point set in the last round is seen by the Step after the loop.
        for (int i = 0; i <= 5; ++i) {
            Step();
            host.MoveMouse(Lerp(from, to, i / 5.0f));
        }
        // Resting before the release lets the speed of the drag die away, so a view stays where it
        // was put. With 0 the release comes in motion and acts as a flick.
        Step(1 + restingFrames);
        host.SetMouseButton(MouseButton::Left, false);
        Step();
    }

    /// A viewport from y = 260 to 460 over 1000 units of content, with its bar at x = 900.
    Ref<ScrollRect> ShowScrollView() {
        // The content is 800 units taller than the viewport, so 160 units of scrolling change the
        // normalized position by 0.2. The handle takes 200 / 1000 of the bar, which makes it 40
        // units tall with 160 units to travel.
        const Ref<GameObject> view = Show(R"(
components:
  RectTransform: {size: [400, 200]}
  ScrollRect: {content: Content, viewport: Viewport, verticalScrollbar: Bar}
children:
  - name: Viewport
    components: {RectTransform: {anchor: Stretch}, RectMask: }
    children: [{name: Content, components: {RectTransform: {anchor: StretchTop, size: [0, 1000]}, Image: , EventTrigger: }}]
  - name: Bar
    components: {RectTransform: {position: [260, 0], size: [20, 200]}, Image: , Scrollbar: {handleRect: Handle}}
    children: [{name: Handle, components: {RectTransform: {anchor: Stretch}, Image: }}]
)");
        Step();
        return view->GetComponent<ScrollRect>();
    }

    std::vector<std::string> clicks;
};

TEST_F(Pointer, HitsComeTopmostFirstAndTheInterfaceBeforeTheWorld) {
    // World reports a distance of 0.01 and Sign a sorting order of 50, yet both must come after
    // the hits on the screen interface.
    Spawn("name: World")->AddComponent<GazeCaster>();
    Spawn("{tag: MainCamera, components: {Camera: }}");
    Spawn(R"({name: Sign, position: [0, 0, 3], scale: 0.01, components:
              {RectTransform: , Canvas: {renderMode: WorldSpace, sortingOrder: 50}, GraphicRaycaster: , Image: }})");
    Show(R"(
children:
  - {name: Raised, components: {Canvas: {overrideSorting: true, sortingOrder: 1}, Image: }}
  - {name: Back, components: {Image: }, children: [{name: Clear, components: {Image: {color: [0, 0, 0, 0]}}}]}
  - {name: Inactive, active: false, components: {Image: }}
  - {name: Disabled, components: {Image: {enabled: false}}}
  - {name: Decoration, components: {Image: {raycastTarget: false}}}
  - {components: {CanvasGroup: {blocksRaycasts: false}}, children: [{name: Shielded, components: {Image: }}]}
  - {components: {Canvas: , GraphicRaycaster: {enabled: false}}, children: [{name: Deaf, components: {Image: }}]}
  - {name: Flattened, scale: 0, components: {Image: }}
)");
    // Clear is fully transparent and still counts as a hit.
    EXPECT_THAT(Hits(Centre), ElementsAre("Raised", "Clear", "Back", "Sign", "World"));

    FindGameObject("Back")->SetActive(false);
    Destroy(FindGameObject("Raised"));
    Step();
    EXPECT_THAT(Hits({10, 10}), ElementsAre("World"));
}

TEST_F(Pointer, OneTapIsOneClickAndButtonsAreLeftToTheInputModule) {
    Spawn("{name: Gazed, components: {EventTrigger: }}")->AddComponent<GazeCaster>();
    Show(R"(
name: Outside
components: {RectTransform: {size: 600}, Image: , EventTrigger: }
children:
  - name: Button
    components: {RectTransform: , Image: , Button: , EventTrigger: }
    children: [{components: {Image: }}]
)");
    for (const char* name : {"Gazed", "Outside", "Button"}) Listen(name);
    Get<Button>("Button")->OnClick().AddListener(canvas, [&] { clicks.push_back("onClick"); });

    // Centre lies on Button, while (10, 10) misses Outside, whose left edge is at x = 340. Gazed
    // is hit in both places and must stay silent too.
    for (const Vector2 position : {Centre, Vector2(10, 10)}) {
        host.Tap(position);
        Step(3);
    }
    Drag({400, 360}, {10, 10});
    EXPECT_THAT(clicks, IsEmpty());

    host.Tap({400, 360});
    Step(5);
    EXPECT_THAT(clicks, ElementsAre("Outside"));
}

TEST_F(Pointer, AScrollViewFollowsDragAndWheelWithinItsEndsWhilePaused) {
    Time::SetTimeScale(0);
    const Ref<ScrollRect> view = ShowScrollView();
    Listen("Content");
    EXPECT_THAT(Hits({640, 200}), IsEmpty()) << "the mask shields what it hides";

    // 160 units up from the top give 1 - 160 / 800 = 0.8. Press and release both land on Content,
    // so the drag itself must suppress the click.
    Drag({640, 280}, {640, 440});
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.8f, 0.002f);
    EXPECT_THAT(clicks, IsEmpty());

    host.TurnWheel(-4);
    Step();
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.5f, 0.002f);
    // At 0.5 the handle has 80 of its 160 units below it, hence 260 + 80 = 340 to 380.
    EXPECT_THAT(OnScreen("Handle"), IsNear(Vector4(890, 340, 910, 380), 0.5f));

    // The top is 400 units away: the drag covers 160 and the glide the other 240, although the
    // time scale is still 0.
    Drag({640, 440}, {640, 280}, 0);
    StepSeconds(3);
    EXPECT_THAT(OnScreen("Content"), Covers(440, -540, 840, 460)) << "a flick glides on, as far as the top";
}

TEST_F(Pointer, TheBarIsDraggedByItsHandleAndJumpsToATouchBesideIt) {
    const Ref<ScrollRect> view = ShowScrollView();
    Drag({900, 455}, {900, 375});
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.5f, 0.002f);
    host.Tap({900, 262});
    Step(2);
    EXPECT_EQ(view->VerticalNormalizedPosition(), 0);
}

}  // namespace
}  // namespace Engine
