/*
 * Compares the time of a frame with 10,000 objects to that with 1,000. Each size is measured in
 * its own forked process, which builds a scene from copies of one group, steps it and answers the
 * median time. The parent pairs the two sizes in every round and prints the median of the rounds'
 * ratios.
 */
#include "bench/figures/child_process.h"
#include "bench/figures/figures.h"
#include "bench/figures/measuring.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/assets/type_registry.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/host/test_host.h"
#include "engine/physics/physics.h"
#include "engine/scene/application.h"
#include "engine/types.h"

namespace Bench {
namespace {

using namespace Engine;

constexpr int Rounds = 9;
constexpr int FramesInARound = 200;

/// Ten objects that give each of the frame's systems something to do.
constexpr std::string_view Group = R"(
components: {Turning: }
children:
  - name: Animated
    components:
      Animator: {controller: Animators/SquirrelMove}
    children:
      - {name: Model, components: {MeshRenderer: {mesh: Builtin/Cube, material: Materials/Lit}}}
  - {name: Box, position: [1, 0, 0], components: {BoxCollider: }}
  - {name: Ball, position: [0, 1, 0], components: {SphereCollider: , Turning: }}
  - {name: Prop, components: {MeshRenderer: {mesh: Builtin/Sphere, material: Materials/Lit}}}
  - {name: Speaker, components: {AudioSource: }}
  - name: Sign
    components: {RectTransform: , Canvas: {renderMode: WorldSpace}}
    children:
      - {name: Board, components: {RectTransform: , Image: }}
      - {name: Picture, components: {RectTransform: , Image: }}
)";

/// Takes part in the frame in all three ways that game code does.
class Turning : public Component {
    // The coroutine advances age once a frame, and Update turns the object by it: at an age of 0.5
    // it stands at 45 degrees.
    void Start() override { StartCoroutine(KeepTime()); }
    void Update() override { GetTransform()->SetLocalEulerAngles({0, 90 * age, 0}); }
    void LateUpdate() override { place = GetTransform()->Position(); }

    Routine KeepTime() {
        for (;; age += Time::DeltaTime()) co_await NextFrame();
    }

    float age = 0;
    Vector3 place{};
};

/// The median milliseconds of a frame with its gaze ray. The scene holds nothing else, which would flatter the ratio.
double FrameWith(std::size_t objects) {
    TestHost host;
    Application application(host);
    RegisterEngineTypes(RunWide<TypeRegistry>());
    // The group's text names Turning as a component, so it is registered before the template is
    // used.
    RunWide<TypeRegistry>().Add<Turning>();
    Assets::Mount(InstallFolder() / "assets");

    const auto group = MakeAsset<Template>(Node::Parse(Group, "the group"));
    // Each copy adds ten objects, so about 100 copies make 1,000. They stand in rows of 30, three
    // units apart: copy 31 lands at x 3, z 3.
    for (int i = 0; AllGameObjects().size() < objects; ++i)
        Instantiate(group)->GetTransform()->SetPosition({i % 30 * 3, 0, i / 30 * 3});

    std::vector<double> times(FramesInARound);
    for (double& time : times) {
        time = TimeOf([&] {
            application.Step();
            RaycastHit hits[64];
            // The ray runs along the first column at height 1, where the balls of its groups are,
            // and takes at most 64 hits.
            Physics::Raycast({{0, 1, -5}, {0, 0, 1}}, hits, 50);
        });
    }
    // A scene that logged errors may have done less work than intended, so its time is thrown
    // away.
    if (const auto errors = TakeErrors(); !errors.empty()) throw std::runtime_error(errors.front());
    return Median(times);
}

double InFreshProcess(std::size_t objects) {
    return AnswersOf<double>([&] { ChildProcess::Answer(FrameWith(objects)); }).front();
}

}  // namespace

void MeasureScaling() {
    std::vector<double> few, many, ratios;
    for (int round = 0; round < Rounds; ++round) {
        few.push_back(InFreshProcess(1'000));
        many.push_back(InFreshProcess(10'000));
        // The two runs of a round follow each other, so a slow spell of the machine tends to
        // affect both and weighs less in their ratio.
        ratios.push_back(many.back() / few.back());
    }
    Note("scaling: {:.3f} ms with 1,000 objects, {:.3f} ms with 10,000", Median(few), Median(many));
    PrintFigure("scaling_ratio", Median(ratios));
}

}  // namespace Bench
