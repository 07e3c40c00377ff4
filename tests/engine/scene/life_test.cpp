/*
 * Checks when the engine calls a component's callbacks, when it resumes and frees routines, and
 * what destruction, scene loads and a new run leave behind. Probe writes lines to a journal shared
 * across the run, and its routines write lines or raise a step counter. A test sets up objects,
 * advances frames with Step, then takes the journal and compares its lines. Taking the journal
 * empties it, so an expectation covers just what happened since the last take.
 */
#include "tests/support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Journal {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    RunWide<Journal>().lines.push_back(std::move(line));
}
std::vector<std::string> TakeNotes() {
    return std::exchange(RunWide<Journal>().lines, {});
}

/// Notes when the routine frame that holds it is freed.
struct Sentinel {
    // Runs when the coroutine frame is destroyed, even if the routine was stopped while suspended,
    // so the line tells of the frame itself and not of the handle's state.
    ~Sentinel() { Note("freed"); }
};

Routine WaitForEndOfFrame() {
    co_await EndOfFrame();
    Note("end of frame");
}

class Probe : public Component {
public:
    std::function<void()> onUpdate, onDestroy;
    int steps = 0;

    Routine Count() {
        // Counts before the first wait: starting the routine makes steps 1, and the next frame
        // makes it 2.
        for (;; co_await NextFrame()) ++steps;
    }
    Routine DestroyOwnHost() {
        // The host outlives this call, so the next line still runs. It is gone before the
        // end-of-frame wait would resume, and "next step" is not written.
        Destroy(GetGameObject());
        Note("same step");
        co_await EndOfFrame();
        Note("next step");
    }
    Routine CountTwice() {
        co_await NextFrame();
        co_await NextFrame();
        // Writes to a member two frames after the start, so the component's memory must outlast a
        // Destroy in between.
        Note(std::to_string(++steps));
    }
    Routine HoldOn() {
        const Sentinel sentinel;
        for (;;) co_await NextFrame();
    }
    Routine EndFramesLater() {
        co_await NextFrame();
        co_await NextFrame();
        Note("before");
        co_await WaitForEndOfFrame();
        for (;; ++steps) co_await EndOfFrame();
    }

private:
    void Awake() override { Note(Name() + " Awake"); }
    void OnEnable() override { Note(Name() + " OnEnable"); }
    void Start() override { Note(Name() + " Start"); }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note(Name() + " OnDisable"); }
    void OnDestroy() override {
        Note(Name() + " OnDestroy");
        if (onDestroy) onDestroy();
    }
};

class Life : public EngineTest {
protected:
    void Prepare() override {
        EngineTest::Prepare();
        Types().Add<Probe>();
    }

    // Drops whatever the journal holds, not just the new object's Awake and OnEnable, so take any
    // lines that matter before calling it.
    static Ref<Probe> MakeQuietly(std::string name = "A") {
        Ref<Probe> probe = GameObject::Create(std::move(name))->AddComponent<Probe>();
        TakeNotes();
        return probe;
    }
};

TEST_F(Life, CallbacksComeInOrderAndWaitForActivity) {
    const auto root =
        Spawn("{name: A, components: {Probe: }, children: [{name: B, active: false, components: {Probe: }}]}");
    EXPECT_THAT(TakeNotes(), ElementsAre("A Awake", "A OnEnable"));
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("A Start"));

    const Ref<GameObject> child = root->GetTransform()->Find("B")->GetGameObject();
    child->SetActive(true);
    // Off again before a frame has passed, so B gets no Start yet. It comes in a later frame,
    // after the second OnEnable.
    child->SetActive(false);
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("B Awake", "B OnEnable", "B OnDisable"));

    child->SetActive(true);
    // Destruction waits for the frame: the reference still holds, and B even gets its Start first.
    // OnDisable then runs on parent and child before either gets OnDestroy.
    Destroy(root);
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(TakeNotes(),
                ElementsAre("B OnEnable", "B Start", "A OnDisable", "B OnDisable", "A OnDestroy", "B OnDestroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), EmptyReference);
}

TEST_F(Life, SceneLoadEndsTheOldObjectsBeforeTheNewWakeAndSparesKeptOnes) {
    Assets::AddFile("Scenes/Next.yaml", "{type: Scene, children: [{name: New, components: {Probe: }}]}");
    const auto old = MakeQuietly("Old"), kept = MakeQuietly("Kept");
    DontDestroyOnLoad(kept->GetGameObject());
    Step();
    TakeNotes();

    // The load completes within the next frame: Old is destroyed before New awakes, New gets its
    // Start in that same frame, and Kept writes nothing.
    const auto load = LoadSceneAsync("Next");
    EXPECT_FALSE(load.IsDone());
    Step();
    EXPECT_TRUE(load.Succeeded());
    EXPECT_THAT(TakeNotes(), ElementsAre("Old OnDisable", "Old OnDestroy", "New Awake", "New OnEnable", "New Start"));
    EXPECT_EQ(FindObjectOfType<Probe>(), kept);
    EXPECT_FALSE(FindGameObject("New")->GetTransform()->Parent());
}

TEST_F(Life, ObjectsComeAndGoSafelyDuringAPass) {
    const auto first = MakeQuietly(), second = MakeQuietly(), third = MakeQuietly();
    first->onUpdate = [&] {
        for (int i = 0; i < 100; ++i) Destroy(MakeQuietly()->GetGameObject());
        // Must take effect within the running pass, since second's update fails the test if it is
        // still called.
        second->GetGameObject()->SetActive(false);
        Destroy(first->GetGameObject());
    };
    second->onUpdate = [] { ADD_FAILURE() << "updated while inactive"; };
    first->onDestroy = [&] {
        // Adds a child to an object already being destroyed, then destroys third as well. Both are
        // gone by the end of this frame, which leaves the inactive second.
        GameObject::Create("Late", first->GetTransform())->AddComponent<Probe>();
        Destroy(third->GetGameObject());
    };
    Step();
    EXPECT_THAT(TakeNotes(), testing::Contains("Late OnDestroy"));
    EXPECT_THAT(FindObjectsOfType<Probe>(true), ElementsAre(second));
}

TEST_F(Life, AThrowEndsOnlyItsOwnCallbackOrRoutine) {
    const auto broken = MakeQuietly("Broken"), sound = MakeQuietly();
    broken->onUpdate = [] { Ref<Probe>()->Name(); };
    sound->StartCoroutine(sound->Count());
    // The closure is a temporary that dies with this statement while the coroutine lives on, so it
    // must capture nothing. Later tests pass values in as parameters, which are copied into the
    // coroutine frame.
    const auto failing = sound->StartCoroutine([]() -> Routine {
        co_await Ramp(1, [](float t) {
            if (t > 0) throw std::runtime_error("deep down");
        });
        Note("went on");
    }());
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken:Probe.Update"), HasSubstr("deep down")));
    EXPECT_FALSE(failing.IsRunning());
    // One step from the start and one from the frame: the failing routine on the same component
    // did not stop this one.
    EXPECT_EQ(sound->steps, 2);
    EXPECT_THAT(TakeNotes(), testing::Not(testing::Contains("went on")));
}

TEST_F(Life, RoutinesSurviveDisablingButNotDeactivation) {
    const auto probe = MakeQuietly();
    const auto handle = probe->StartCoroutine(probe->Count());
    probe->SetEnabled(false);
    Step(2);
    EXPECT_EQ(probe->steps, 3);

    probe->GetGameObject()->SetActive(false);
    // An inactive host refuses the routine and returns an empty handle. The body does not run even
    // to its first wait, or steps would be 4 below.
    EXPECT_FALSE(probe->StartCoroutine(probe->Count()));
    probe->GetGameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(probe->steps, 3);
}

TEST_F(Life, EveryWayOfStoppingFreesTheRoutineByTheEndOfTheFrame) {
    // The last way stops the routine from inside an update. Its lambda copies the handle, because
    // it runs after the function that set it has returned.
    const std::pair<const char*, std::function<void(Probe&, const RoutineHandle&)>> stops[] = {
        {"handle", [](Probe&, const RoutineHandle& handle) { handle.Stop(); }},
        {"all", [](Probe& probe, const RoutineHandle&) { probe.StopAllCoroutines(); }},
        {"deactivation", [](Probe& probe, const RoutineHandle&) { probe.GetGameObject()->SetActive(false); }},
        {"destruction", [](Probe& probe, const RoutineHandle&) { Destroy(probe.GetGameObject()); }},
        {"in an update", [](Probe& probe, const RoutineHandle& handle) { probe.onUpdate = [=] { handle.Stop(); }; }},
    };
    for (const auto& [way, stop] : stops) {
        const auto probe = MakeQuietly();
        const auto handle = probe->StartCoroutine(probe->HoldOn());
        // Quiet frames, in which nothing ends.
        Step(3);
        EXPECT_THAT(TakeNotes(), testing::Not(testing::Contains("freed"))) << way;
        stop(*probe, handle);
        Step();
        EXPECT_THAT(TakeNotes(), testing::Contains("freed")) << way;
        EXPECT_FALSE(handle.IsRunning()) << way;
    }
}

TEST_F(Life, EndOfFrameWaitsAreKeptAfterFramesWithoutThem) {
    const auto probe = MakeQuietly();
    probe->onUpdate = [] { Note("update"); };
    probe->StartCoroutine(probe->EndFramesLater());
    Step();
    TakeNotes();
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("update", "before", "end of frame"));
    Step(3);
    // A wait begun at the end of a frame lasts until the end of the next one, so three frames
    // count 3.
    EXPECT_EQ(probe->steps, 3);
}

TEST_F(Life, ARoutineThatDestroysItsHostFinishesItsStep) {
    const auto probe = MakeQuietly();
    probe->StartCoroutine(probe->DestroyOwnHost());
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("same step", "A Start", "A OnDisable", "A OnDestroy"));
}

TEST_F(Life, AMemberRoutineOnAnotherHostOutlivesItsObject) {
    const auto probe = MakeQuietly();
    // Watches the memory itself: probe turns false on destruction, while the object must stay
    // allocated until the routine that uses it has ended.
    const std::weak_ptr<Object> memory = probe->weak_from_this();
    StartRoutine(probe->CountTwice());
    Destroy(probe->GetGameObject());
    Step();
    EXPECT_FALSE(probe);
    TakeNotes();
    Step();
    EXPECT_THAT(TakeNotes(), ElementsAre("1"));
    EXPECT_TRUE(memory.expired());
}

TEST_F(Life, ScaledWaitsStandStillAtTimeScaleZero) {
    const auto scaled = StartRoutine([]() -> Routine { co_await WaitForSeconds(0.5f); }());
    const auto unscaled = StartRoutine([]() -> Routine { co_await WaitForUnscaledSeconds(0.5f); }());
    const auto both = StartRoutine([](RoutineHandle other) -> Routine { co_await other; }(scaled));
    Time::SetTimeScale(0);
    // Thirty frames make up the half second: the unscaled wait still runs after 29, and the 30th
    // ends it. The scaled one gains nothing meanwhile.
    Step(29);
    EXPECT_TRUE(unscaled.IsRunning());
    Step();
    EXPECT_FALSE(unscaled.IsRunning());

    Time::SetTimeScale(1);
    host.frameTime = 10;
    // Counted as 1/3 s, the first long frame leaves 0.5 s unreached, and the second brings the sum
    // to 2/3 s. The routine waiting on the other ends in that same frame.
    Step();
    EXPECT_TRUE(scaled.IsRunning() && both.IsRunning()) << "a frame counts a third of a second at most";
    Step();
    EXPECT_FALSE(scaled.IsRunning() || both.IsRunning());
}

TEST_F(Life, ReparentingKeepsTheWorldPoseAndRefusesACycle) {
    const auto parent = Spawn("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}")->GetTransform();
    const auto child = Spawn("{position: [5, 0, 0], rotation: [20, 0, 0]}")->GetTransform();
    // Keeping the world pose changes the local one: under a parent scaled by 2, a world scale of 1
    // becomes a local scale of 0.5.
    child->SetParent(parent);
    EXPECT_THAT(child->Position(), IsNear(Vector3(5, 0, 0), 1e-4f));
    EXPECT_THAT(child->EulerAngles(), IsNear(Vector3(20, 0, 0), 1e-3f));
    EXPECT_THAT(child->LocalScale(), IsNear(Vector3(0.5f), 1e-5f));
    parent->SetLocalPosition({1, 3, 3});
    EXPECT_THAT(child->Position(), IsNear(Vector3(5, 1, 0), 1e-4f));
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST_F(Life, ANewRunStartsFromNothing) {
    // Being kept spares an object from scene loads, but not from the end of the run.
    DontDestroyOnLoad(MakeQuietly()->GetGameObject());
    Time::SetTimeScale(0);
    host.Send({HostEvent::Type::Quit});
    EXPECT_EQ(application->Run(), 0);
    Restart();
    EXPECT_THAT(AllGameObjects(), IsEmpty());
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
