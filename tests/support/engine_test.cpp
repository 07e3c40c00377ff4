/*
 * Owns the life of an application in a test and moves its time forward frame by frame. SetUp and
 * Restart create it on the shared `host` and then call the virtual Prepare. Stop ends it and fails
 * the test on errors left in the log.
 */
#include "tests/support/engine_test.h"

#include "engine/base/files.h"
#include "engine/types.h"

using namespace Engine;

void EngineTest::SetUp() {
    application.emplace(host);
    Prepare();
}

void EngineTest::TearDown() {
    Stop();
}

void EngineTest::Stop() {
    if (!application) return;
    // Shutdown comes before the check so that errors logged while shutting down count too.
    application->Shutdown();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    application.reset();
}

void EngineTest::Restart() {
    Stop();
    application.emplace(host);
    Prepare();
}

void EngineTest::Prepare() {
    RegisterEngineTypes(Types());
}

void EngineTest::MountContent() {
    Assets::Mount(InstallFolder() / "assets");
}

std::filesystem::path EngineTest::Fixture(const std::string& name) {
    return InstallFolder() / "fixtures" / name;
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) application->Step();
}

void EngineTest::StepSeconds(float seconds) {
    // The small slack keeps rounding in the summed frame times from costing one frame more.
    const double end = Time::UnscaledNow() + seconds - 1e-5;
    while (Time::UnscaledNow() < end) Step();
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float limit) {
    const double end = Time::UnscaledNow() + limit;
    // The condition is tested before the limit, so success on the very last frame still counts.
    while (!condition()) {
        if (Time::UnscaledNow() >= end) return false;
        Step();
    }
    return true;
}

Ref<GameObject> EngineTest::Spawn(std::string_view yaml, const Ref<Transform>& parent) {
    return Instantiate(MakeAsset<Template>(Node::Parse(yaml, "spawned.yaml")), parent);
}

RoutineHandle EngineTest::StartRoutine(Routine routine) {
    const Ref<GameObject> object = GameObject::Create("Routine");
    DontDestroyOnLoad(object);
    return object->AddComponent<Component>()->StartCoroutine(std::move(routine));
}
