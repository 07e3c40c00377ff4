/*
 * Checks how YAML content becomes objects and how assets are loaded, shared and dropped. Prepare
 * registers Tune and Lamp and adds a tune and the Pair template, whose root and Bulb refer to each
 * other; the tests spawn, clone or release these and read the Lamps. Later tests follow
 * asynchronous loads across frames and measure whether memory goes back to the system.
 */
#include "engine/assets/event.h"

#include <fstream>
#include <memory>

#include "engine/base/sanitizer.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Tune : public Asset {
public:
    void Describe(Fields& fields) override { fields("pace", pace); }
    int pace = 0;
};

class Lamp : public Component {
public:
    enum class Mode { Steady = 0, Flicker = 4 };
    struct Link {
        Ref<Lamp> other;
        void Describe(Fields& fields) { fields("other", other); }
    };

    void Describe(Fields& fields) override {
        fields("power", power);
        fields("mode", mode);
        fields("tune", tune);
        fields("links", links);
        fields("onLit", onLit);
        fields.Operation("Add", this, &Lamp::Add);
    }
    void Add(float amount) { power += amount; }

    float power = 1;
    Mode mode = Mode::Steady;
    AssetRef<Tune> tune;
    std::vector<Link> links;
    Event onLit;
    float linkedPowerAtAwake = 0;

private:
    // Records what the linked Lamp holds at the moment of waking, which shows whether its fields
    // were already set.
    void Awake() override {
        if (!links.empty() && links[0].other) linkedPowerAtAwake = links[0].other->power;
    }
};

class Content : public EngineTest {
protected:
    void Prepare() override {
        EngineTest::Prepare();
        Types().Add<Tune, Lamp>();
        Assets::AddFile("Tunes/Waltz.yaml", "{type: Tune, pace: 3}");
        // The values under parameters are defaults: Bulb gets power 2 and the event adds 10 unless
        // "with" says otherwise. Names such as Bulb and Pair are looked up within the template.
        Assets::AddFile("Props/Pair.yaml", R"(
type: Template
parameters: {power: 2, amount: 10}
components:
  Lamp: {links: [{other: Bulb}], onLit: [Bulb.Add($amount), Add(1)], tune: Waltz}
children:
  - name: Bulb
    components:
      Lamp: {power: $power, mode: Flicker, links: [{other: Pair}]}
name: Pair
)");
    }

    // The path is relative to the root and must lead to an object with a Lamp; an empty path gives
    // the root itself.
    static Ref<Lamp> LampAt(const Ref<GameObject>& root, std::string_view path) {
        return root->GetTransform()->Find(path)->GetComponent<Lamp>();
    }
};

TEST_F(Content, NestedTemplatesTakeParametersAndOverridesAndKeepTheirOwnReferences) {
    const auto root = Spawn(R"(
children:
  - {name: Left, template: Pair, with: {power: 5}}
  - name: Right
    template: Props/Pair
    with: {amount: 20}
    components: {Lamp: {power: 7}}
    overrides: {Bulb: {components: {Lamp: {mode: Steady}}}}
)");
    // Left's Lamp links to its own Bulb, whose $power is 5. Had it woken before Bulb was filled
    // in, it would have read the default 1.
    EXPECT_EQ(LampAt(root, "Left")->linkedPowerAtAwake, 5) << "the whole tree is set before anything wakes";
    // Bulb's link names Pair, the template's root, and still finds it although this copy is called
    // Right.
    EXPECT_EQ(LampAt(root, "Right/Bulb")->links[0].other, LampAt(root, "Right"));
    EXPECT_EQ(LampAt(root, "Left/Bulb")->mode, Lamp::Mode::Flicker);
    EXPECT_EQ(LampAt(root, "Right/Bulb")->mode, Lamp::Mode::Steady);

    // The event runs both operations on Right's own tree: Bulb goes from 2 to 2 + 20 = 22 and
    // Right from 7 to 8. Left's Bulb must stay at 5.
    LampAt(root, "Right")->onLit.Invoke();
    EXPECT_EQ(LampAt(root, "Right")->power, 8);
    EXPECT_EQ(LampAt(root, "Right/Bulb")->power, 22);
    EXPECT_EQ(LampAt(root, "Left/Bulb")->power, 5);
}

TEST_F(Content, ACloneRefersIntoItselfAndSharesWhatLiesOutside) {
    const auto root = Spawn("{children: [{template: Pair}, {name: Outside, components: {Lamp: }}]}");
    // Added at run time, so the clone has to copy the object's present state and not just its
    // template. Outside is not part of the cloned tree, so both copies refer to the same object.
    LampAt(root, "Pair")->links.push_back({LampAt(root, "Outside")});
    const auto clone = Instantiate(LampAt(root, "Pair")->GetGameObject());
    EXPECT_EQ(LampAt(clone, "")->links[0].other, LampAt(clone, "Bulb"));
    EXPECT_EQ(LampAt(clone, "")->links[1].other, LampAt(root, "Outside"));
    LampAt(clone, "")->onLit.Invoke();
    EXPECT_EQ(LampAt(clone, "Bulb")->power, 12);
    EXPECT_EQ(LampAt(root, "Pair/Bulb")->power, 2);
}

TEST_F(Content, EachFaultGivesOneLineWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Lump: }", "unknown component type \"Lump\""},
        {"components: {Lamp: {powr: 1}}", "unknown field \"powr\""},
        {"components: {Lamp: {power: [1]}}", "expected a number"},
        {"components: {Lamp: {mode: Blink}}", "one of Steady, Flicker"},
        {"components: {Lamp: {tune: Pair}}", "expected a Tune"},
        {"components: {Lamp: {tune: ../../etc/passwd}}", "does not exist"},
        {"components: {Lamp: {links: [{other: Nobody}]}}", "expected an object \"Nobody\""},
        {"components: {Lamp: {onLit: Explode()}}", "expected an operation Explode"},
        {"components: {Lamp: {onLit: Add()}}", "expected an argument"},
        {"colour: red", "unknown key \"colour\""},
        {"children: [{template: Pair, with: {size: 1}}]", "no parameter \"size\""},
        {"children: [{template: Pair, overrides: {Bulp: }}]", "\"Bulp\" to override"},
        {"children: [{template: Faulty}]", "includes or refers to itself"},
        {"children: [{name: X}, {name: X}, {components: {Lamp: {links: [{other: X}]}}}]", "could be"},
    };
    for (const auto& [line, expected] : cases) {
        Assets::AddFile("Faulty.yaml", std::string("type: Template\n") + line);
        Instantiate(Assets::Load<Template>("Faulty"));
        // ElementsAre demands exactly one message, so a fault must not set off others after it.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Faulty.yaml:2"), HasSubstr(expected)))) << line;
    }
}

TEST_F(Content, LoadsCompleteInALaterFrameEvenAtTimeScaleZero) {
    Assets::AddFile("Labels.yaml", "{type: LabelTable, labels: {Music: [Tunes/*]}}");
    Assets::AddFile("Tunes/Jig.yaml", "{type: Tune, pace: 6}");
    Time::SetTimeScale(0);
    const auto waltz = Assets::LoadAsync<Tune>("Waltz");
    // Asks for a Tune as a Template: the file exists, but the load must end as failed.
    const auto mistyped = Assets::LoadAsync<Template>("Waltz");
    const auto music = Assets::LoadLabelAsync("Music");
    const auto gone = GameObject::Create("Gone");
    Destroy(gone);
    EXPECT_FALSE(waltz.IsDone() || music.IsDone());
    Step();
    EXPECT_EQ(waltz.Result()->pace, 3);
    EXPECT_EQ(mistyped.Status(), LoadStatus::Failed);
    // The label's pattern matches both tunes and lists Jig before Waltz. The elements are the same
    // assets that a direct load gives.
    EXPECT_THAT(music.Result(), ElementsAre(Assets::Load<Tune>("Jig"), waltz.Result()));

    // The owner was destroyed a step earlier, so the callback must be dropped although the load
    // completes.
    Assets::LoadAsync<Tune>("Waltz").OnCompleted(gone, [] { ADD_FAILURE() << "called back a destroyed owner"; });
    Step();
}

TEST_F(Content, AReleasedAssetStaysValidWhileItIsUsed) {
    const auto handle = Assets::LoadAsync<Template>("Pair");
    Step();
    const auto pair = Instantiate(handle.Result());
    handle.Release();
    // The second Release must have no further effect. Pair is no longer listed as loaded, yet the
    // tune that its instance refers to remains usable.
    handle.Release();
    EXPECT_FALSE(Assets::IsLoaded("Pair"));
    EXPECT_EQ(LampAt(pair, "")->tune->pace, 3);

    Assets::Load<Tune>("Waltz");
    Destroy(pair);
    Step();
    // Losing the last user does not unload an asset; only UnloadUnused drops it.
    EXPECT_TRUE(Assets::IsLoaded("Waltz"));
    Assets::UnloadUnused();
    EXPECT_FALSE(Assets::IsLoaded("Waltz"));
}

// Reads the word after "VmRSS:", the resident size in kB, from the Linux process status. It
// returns 0 if there is no such entry, and then the test below fails, since 0 is not less than a
// negative bound.
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == "VmRSS:" && status >> word) return std::stol(word);
    return 0;
}

TEST_F(Content, UnloadingGivesFreedMemoryBackToTheSystem) {
#ifdef ENGINE_ADDRESS_SANITIZER
    GTEST_SKIP() << "the sanitizers keep freed memory themselves";
#endif
    // 32 MB in blocks too small for pages of their own, with one in a hundred kept, so that the heap can neither
    // shrink from its top nor hand whole runs of pages back: what a field leaves behind.
    std::vector<std::unique_ptr<char[]>> blocks, kept;
    for (int i = 0; i < 32 * 1024; ++i) {
        auto& block = (i % 100 == 99 ? kept : blocks).emplace_back(std::make_unique<char[]>(1000));
        std::fill_n(block.get(), 1000, 'x');
    }
    blocks.clear();
    // Measured after the blocks are freed, so that only what UnloadUnused gives back counts. The
    // bound asks for 16 MB, half of what was allocated, which leaves room for pages held by the
    // kept blocks.
    const long before = ResidentKilobytes();
    Assets::UnloadUnused();
    EXPECT_LT(ResidentKilobytes(), before - 16 * 1024);
}

}  // namespace
