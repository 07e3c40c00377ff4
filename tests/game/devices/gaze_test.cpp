#include <fmt/format.h>

#include "engine/ui/events/event_system.h"
#include "game/devices/pointer/xr_pointer_input_module.h"
#include "game/devices/pointer/xr_pointer_raycasters.h"
#include "tests/support/game_test.h"

namespace {

using namespace Engine;
using namespace Corvalen::EngineLibrary::XR;
using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

/// Notes what it is told in brackets, to stand apart from the objects' events.
struct NotingPointer : XRBasePointer {
    float MaxPointerDistance() const override { return 20; }
    float CameraRayIntersectionDistance() const override { return directReach; }
    void OnPointerEnter(const RaycastResult& hit, bool) override {
        log->push_back("[+" + hit.gameObject->Name() + "]");
    }
    void OnPointerHover(const RaycastResult&, bool) override { ++hovers; }
    void OnPointerExit(const Ref<GameObject>& left) override {
        log->push_back("[-" + (left ? left->Name() : "") + "]");
    }
    void OnPointerClickDown() override { log->push_back("[down]"); }
    void OnPointerClickUp() override { log->push_back("[up]"); }
    void GetPointerRadius(float& enter, float& exit) const override { std::tie(enter, exit) = radii; }

    std::shared_ptr<Log> log;
    std::pair<float, float> radii{0, 0};
    float directReach = 20;
    int hovers = 0;
};

struct NotingTarget : Component, IPointerEnterHandler, IPointerExitHandler, IPointerClickHandler {
    void OnPointerEnter(PointerEventData&) override { log->push_back("+" + GetGameObject()->Name()); }
    void OnPointerExit(PointerEventData&) override { log->push_back("-" + GetGameObject()->Name()); }
    void OnPointerClick(PointerEventData&) override { log->push_back("click " + GetGameObject()->Name()); }

    std::shared_ptr<Log> log;
};

class Gaze : public GameTest {
protected:
    void Prepare() override {
        GameTest::Prepare();
        head = Spawn(R"(
tag: MainCamera
components: {Camera: {cullingMask: [Default]}, EventSystem: , XRPointerInputModule: , XRPointerPhysicsRaycaster: })");
        pointer = GameObject::Create("Pointer", head->GetTransform())->AddComponent<NotingPointer>();
        pointer->log = log;
        const auto camp = Spawn(R"(
name: Camp
children:
  - name: Table
    children:
      - {name: Cup, position: [-2, 0, 5], components: {BoxCollider: }}
      - {name: Pot, position: [2, 0, 5], components: {BoxCollider: }}
  - {name: Tree, position: [0, 3, 5], components: {BoxCollider: }})");
        for (const auto& part : camp->GetComponentsInChildren<Transform>())
            part->GetGameObject()->AddComponent<NotingTarget>()->log = log;
        Step();
    }

    /// The events of the next frame.
    Log Next() {
        Step();
        return std::exchange(*log, {});
    }
    Log Look(Vector3 point) {
        head->GetTransform()->LookAt(point);
        return Next();
    }
    Log Look(std::string_view name) { return Look(FindGameObject(name)->GetTransform()->Position()); }
    static RaycastResult Hit() { return XRPointerInputModule::CurrentRaycastResult(); }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    Ref<GameObject> head;
    Ref<NotingPointer> pointer;
};

TEST_F(Gaze, ExitsComeBeforeEntersAndStopAtTheCommonParent) {
    EXPECT_THAT(Look("Cup"), ElementsAre("+Cup", "+Table", "+Camp", "[+Cup]"));
    EXPECT_THAT(Next(), IsEmpty());
    EXPECT_EQ(pointer->hovers, 1);
    EXPECT_THAT(Look("Pot"), ElementsAre("-Cup", "+Pot", "[-Cup]", "[+Pot]"));
    EXPECT_THAT(Look("Tree"), ElementsAre("-Pot", "-Table", "+Tree", "[-Pot]", "[+Tree]"));
    EXPECT_THAT(Look({0, -5, 1}), ElementsAre("-Camp", "-Tree", "[-Tree]"));
    EXPECT_THAT(Next(), IsEmpty());
}

TEST_F(Gaze, LeavesOnceWhenThePointerOrTheTargetGoes) {
    Look("Tree");
    pointer->SetEnabled(false);
    EXPECT_THAT(Next(), ElementsAre("[-Tree]", "-Tree", "-Camp"));
    EXPECT_THAT(Next(), IsEmpty());
    pointer->SetEnabled(true);
    EXPECT_THAT(Next(), ElementsAre("+Tree", "+Camp", "[+Tree]"));

    Destroy(FindGameObject("Tree"));
    Step();
    EXPECT_THAT(Next(), ElementsAre("-Camp", "[-]"));

    Look("Cup");
    head->GetComponent<XRPointerInputModule>()->SetEnabled(false);
    EXPECT_THAT(Next(), ElementsAre("[-Cup]", "-Cup", "-Table", "-Camp"));
    EXPECT_FALSE(Hit().gameObject);
}

TEST_F(Gaze, TheWiderExitRadiusHoldsATargetButDoesNotReachOne) {
    pointer->radii = {0.05f, 0.4f};
    const Vector3 besideTree(0.7f, 3, 5);
    EXPECT_THAT(Look(besideTree), IsEmpty());
    Look("Tree");
    EXPECT_THAT(Look(besideTree), IsEmpty());
    EXPECT_THAT(Look({1.3f, 3, 5}), ElementsAre("-Tree", "-Camp", "[-Tree]"));
}

TEST_F(Gaze, MeetsTheNearestOfAnyNumberOfCollidersThatTheCameraSees) {
    Spawn("{name: Unseen, layer: Player, position: [0, 0, 2], components: {BoxCollider: }}");
    for (int i = 100; i >= 0; --i)
        Spawn(fmt::format("{{name: Box{}, position: [0, 0, {}], components: {{BoxCollider: }}}}", i, 8 + i * 0.1f));
    Step(2);
    EXPECT_EQ(Hit().gameObject->Name(), "Box0");
    EXPECT_THAT(Hit().worldPosition, IsNear(Vector3(0, 0, 7.5f), 1e-3f));
    EXPECT_THAT(Hit().screenPosition, IsNear(Vector2(640, 360), 0.1f));

    // The buffer grows after each cast that fills it, up to its limit.
    const auto raycaster = head->GetComponent<XRPointerPhysicsRaycaster>();
    EXPECT_EQ(raycaster->MaxRaycastHits(), 128);
    for (int i = 101; i < 600; ++i)
        Spawn(fmt::format("{{name: Box{}, position: [0, 0, {}], components: {{BoxCollider: }}}}", i, 8 + i * 0.01f));
    Step(4);
    EXPECT_EQ(raycaster->MaxRaycastHits(), 512);
}

TEST_F(Gaze, AHybridRayGoesOnFromTheCameraBeyondItsDirectReach) {
    // The camera's line through (1, 0, 2.5) meets the pot; the pointer's own passes it by.
    pointer->GetTransform()->SetLocalPosition({1, 0, 0});
    EXPECT_THAT(Next(), IsEmpty());
    pointer->directReach = 2.5f;
    Step();
    ASSERT_EQ(Hit().gameObject, FindGameObject("Pot"));
    EXPECT_NEAR(Hit().distance, 2.5f + glm::length(Vector2(0.8f, 2)), 1e-3f);
}

TEST_F(Gaze, NeverClicksUnlessAPointerPresses) {
    Look("Cup");
    Touch({640, 360});
    EXPECT_THAT(Next(), IsEmpty());

    XRPointerInputModule::FindEventExecutor()->AddEventDelegate<XREventExecutor::OnPointerClick>(
        head, [&](const auto&, auto&) { log->push_back("listener"); });
    XRPointerInputModule::FindInputModule()->Impl().HandleTriggerDown();
    EXPECT_THAT(Next(), ElementsAre("[down]", "[up]", "click Cup", "listener"));
}

}  // namespace
