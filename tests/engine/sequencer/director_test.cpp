/*
 * Checks how a timeline's clips are placed in time and how a director plays them: the order of
 * graph and clip callbacks, pausing, jumping, replacing, and what animation and activation clips
 * leave behind. Probe clips and their mixer "M" write to a journal: "<" and ">" for the start and
 * stop of the graph, "+" and "-" for those of a clip. A test loads a timeline from text, plays it,
 * advances quarter-second frames and compares the lines. A hook on the journal lets a test act in
 * the middle of a callback.
 */
#include "engine/animation/animator.h"
#include "engine/sequencer/playable_director.h"
#include "tests/support/engine_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Journal {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> onLine;

    static void Note(const std::string& line) {
        Journal& journal = RunWide<Journal>();
        // Recorded before the hook runs, so the line stays in the journal even when the hook
        // throws or starts another timeline that writes more lines.
        journal.lines.push_back(line);
        if (journal.onLine) journal.onLine(line);
    }
};

class ProbeBehaviour : public PlayableBehaviour {
public:
    explicit ProbeBehaviour(std::string id) : id(std::move(id)) {}

    void OnGraphStart(Playable&) override { Journal::Note("<" + id); }
    void OnGraphStop(Playable&) override { Journal::Note(">" + id); }
    void OnClipStart(Playable&, const FrameData&) override { Journal::Note("+" + id); }
    void OnClipStop(Playable&, const FrameData&) override { Journal::Note("-" + id); }

private:
    std::string id;
};

class ProbeClip : public ClipAsset {
public:
    void Describe(Fields& fields) override { fields("id", id); }
    std::optional<float> Duration() const override { return 1; }
    std::shared_ptr<PlayableBehaviour> CreateBehaviour() override { return std::make_shared<ProbeBehaviour>(id); }

    std::string id;
};

class ProbeTrack : public TrackAsset {
public:
    std::shared_ptr<ClipAsset> NewClip() const override { return std::make_shared<ProbeClip>(); }
    std::shared_ptr<PlayableBehaviour> CreateMixer(const Ref<GameObject>&) override {
        return std::make_shared<ProbeBehaviour>("M");
    }
};

class DirectorTest : public EngineTest {
protected:
    // A quarter is exact in binary, so frame times add up without rounding and four frames make up
    // a default clip of one second.
    DirectorTest() { host.frameTime = 0.25f; }

    void Prepare() override {
        EngineTest::Prepare();
        Types().Add<ProbeTrack>();
        stage = Spawn("components: {PlayableDirector: {bindings: {Alias: Box}}}\nchildren: [{name: Box}]");
        director = stage->GetComponent<PlayableDirector>();
        box = stage->GetTransform()->Find("Box");
    }

    static AssetRef<Timeline> Load(const std::string& clips) {
        // The clips stand on the second line of the file, which is where the fault messages must
        // point.
        Assets::AddFile("Show.yaml", "type: Timeline\nclips: " + clips);
        return Assets::Load<Timeline>("Show");
    }

    /// Plays the timeline and forgets the graph's start.
    void Play(const std::string& clips) {
        director->Play(Load(clips));
        Told();
    }

    static std::vector<std::string> Told() { return std::exchange(RunWide<Journal>().lines, {}); }

    // Holds one hook at a time: a later call replaces the earlier one. It stays set and fires
    // again whenever the line is told again.
    static void When(std::string line, std::function<void()> action) {
        RunWide<Journal>().onLine = [=](const std::string& told) {
            if (told == line) action();
        };
    }

    Ref<GameObject> stage;
    Ref<PlayableDirector> director;
    Ref<Transform> box;
};

TEST_F(DirectorTest, ClipsArePlacedByEachOther) {
    // Without a placement a clip follows the one before it, but b, placed with a, does not move
    // that point: c starts at a's end, 1.5, and lasts 1 + 1 extra. The wait runs from 3.5 to 5.5,
    // where f starts with a's length of 1. So d runs from 5.5 + 0.25 to f's end at 6.5, and h
    // starts at 6.5 - 0.5 = 6. It ends at 7, which is the timeline's end and therefore e's.
    const AssetRef<Timeline> timeline = Load(R"(
  - Probe: {id: a, name: first, delay: 0.5}
  - Probe: {id: b, with: previous, length: 3}
  - Probe: {id: c, extra: 1}
  - Probe: {id: d, during: last, delay: 0.25}
  - Probe: {id: e, with: first, until: end}
  - Wait: {length: 2}
  - Probe: {id: f, name: last, length: first}
  - Probe: {id: g, at: 0, until: first}
  - Probe: {id: h, after: last, delay: -0.5}
)");
    std::map<std::string, std::pair<float, float>> spans;
    for (const TimelineClip& clip : timeline->Tracks()[0]->Clips())
        spans[static_cast<ProbeClip&>(*clip.asset).id] = {clip.start, clip.end};
    const decltype(spans) expected{{"a", {0.5, 1.5}}, {"b", {0.5, 3.5}}, {"c", {1.5, 3.5}}, {"d", {5.75, 6.5}},
                                   {"e", {0.5, 7}},   {"f", {5.5, 6.5}}, {"g", {0, 1.5}},   {"h", {6, 7}}};
    EXPECT_EQ(spans, expected);
    EXPECT_EQ(timeline->Duration(), 7);
}

TEST_F(DirectorTest, FaultsInATimelineAreNamedWithTheirLine) {
    // A faulty timeline does not throw out of Play; it reports one error. In the fourth case b has
    // no placement and so follows a, which itself waits for b.
    const std::pair<const char*, const char*> cases[]{
        {"[Dance: ~]", "unknown kind"},
        {"[Probe: {colour: red}]", "colour"},
        {"[Probe: {after: nobody}]", "no clip \"nobody\""},
        {"[Probe: {name: a, after: b}, Probe: {name: b}]", "depends on itself"},
        {"[Probe: {name: a}, Probe: {name: a}]", "is taken"},
        {"[Probe: {delay: -1}]", "before the timeline"},
        {"[Probe: {name: a}, Probe: {at: 1, with: a}]", "only one of"},
        {"[Probe: {bind: Nobody}]", "Nobody"},
    };
    for (const auto& [clips, message] : cases) {
        Play(clips);
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("Show.yaml:2"), HasSubstr(message))));
    }
}

TEST_F(DirectorTest, AFileCanHoldSeveralTimelines) {
    Assets::AddFile("Day.yaml", "type: Timeline\nparts: {Short: [Probe: ~], Long: [Probe: ~, Probe: ~]}");
    EXPECT_EQ(Assets::Load<Timeline>("Day#Long")->Duration(), 2);
}

TEST_F(DirectorTest, ARunStartsTheGraphFirstAndEndsAtTimeZero) {
    director->Play(Load("[Probe: {id: a}, Probe: {id: b}]"));
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_THAT(Told(), ElementsAre("<M", "<a", "<b"));
    // The first frame plays time 0 without advancing, so eight frames reach 1.75. The ninth
    // reaches 2, the end, where the graph stops and the time goes back to 0.
    Step(8);
    EXPECT_THAT(Told(), ElementsAre("+M", "+a", "-a", "+b"));
    Step();
    EXPECT_THAT(Told(), ElementsAre("-b", "-M", ">M", ">a", ">b"));
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_EQ(director->Time(), 0);
}

TEST_F(DirectorTest, StopsComeFirstAndShortClipsStillPlay) {
    Play(
        "[Probe: {id: a, length: 0.2}, Probe: {id: b, at: 0.05, length: 0.01}, Probe: {id: c, length: 0}, Probe: {id: "
        "d}]");
    // The second frame goes from 0 to 0.25 and passes b and c whole, yet both start and stop once.
    // The stop of a comes first, although b starts at 0.05 and a ends at 0.2.
    Step(2);
    EXPECT_THAT(Told(), ElementsAre("+M", "+a", "-a", "+b", "-b", "+c", "-c", "+d"));
}

TEST_F(DirectorTest, SettingTheTimeSkipsClipsEitherWay) {
    Play("[Probe: {id: a}, Probe: {id: b}, Probe: {id: c}]");
    Step();
    director->SetTime(2);
    Step();
    EXPECT_EQ(director->Time(), 2);
    director->SetTime(0.5);
    // The frame after a jump plays the new time itself, so these three play 0.5, 0.75 and 1, where
    // a gives way to b.
    Step(3);
    EXPECT_THAT(Told(), ElementsAre("+M", "+a", "-a", "+c", "-c", "+a", "-a", "+b"));
}

TEST_F(DirectorTest, PauseAndResumeStopAndStartClipsAndMixers) {
    Play("[Probe: {id: a}]");
    Step(2);
    Told();
    director->Pause();
    EXPECT_FALSE(director->IsPlaying());
    Step(8);
    EXPECT_THAT(Told(), ElementsAre("-a", "-M"));
    director->Resume();
    Step();
    EXPECT_THAT(Told(), ElementsAre("+M", "+a"));
    EXPECT_EQ(director->Time(), 0.25);
}

TEST_F(DirectorTest, AClipThatPausesHoldsThePlayHeadAtItsStart) {
    Play(
        "[Probe: {id: gate, at: 0.1, length: 0.05}, Probe: {id: twin, with: previous, length: 0.01}, Probe: {id: "
        "later, length: 0.05}]");
    // The second frame would reach 0.25, but the pause holds the play head at 0.1. The twin starts
    // at that same time and still gets its start, while later, due at 0.15, does not.
    When("+gate", [&] { director->Pause(); });
    Step(4);
    EXPECT_THAT(Told(), ElementsAre("+M", "+gate", "+twin", "-gate", "-twin", "-M"));
    EXPECT_EQ(director->Time(), 0.1f);

    // The end of gate, summed in floats from its start and length. A play head even slightly
    // earlier would still lie inside gate and start it again.
    director->SetTime(0.1f + 0.05f);
    director->Resume();
    Step();
    EXPECT_THAT(Told(), ElementsAre("+M", "+later"));
}

TEST_F(DirectorTest, AResumeAtTheVeryEndEndsTheRun) {
    Play("[Probe: {id: gate}]");
    When("+gate", [&] { director->Pause(); });
    Step();
    director->SetTime(1);
    director->Resume();
    Step();
    EXPECT_FALSE(director->IsGraphValid());
    EXPECT_EQ(director->Time(), 0);
}

TEST_F(DirectorTest, NeitherTimeScaleNorRootSpeedZeroIsAPause) {
    Play("[Probe: {id: a}]");
    Step();
    Told();
    Time::SetTimeScale(0);
    Step(8);
    // Restored before the root speed is set to 0, so that each of the two is tried by itself.
    Time::SetTimeScale(1);
    director->SetRootSpeed(0);
    Step(8);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_EQ(director->Time(), 0);
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(DirectorTest, ReplacingOrDestroyingStopsTheGraph) {
    const AssetRef<Timeline> next = Load("[Probe: {id: n}]");
    Play("[Probe: {id: a}, Probe: {id: b, at: 0}]");
    // Replaces the timeline while its clips are being started. The old graph is stopped completely
    // before the new one starts: b gets no clip start, but still its graph stop.
    When("+a", [&] { director->Play(next); });
    Step(2);
    EXPECT_THAT(Told(), ElementsAre("+M", "+a", "-a", "-M", ">M", ">a", ">b", "<M", "<n", "+M", "+n"));
    Destroy(stage);
    Step();
    EXPECT_THAT(Told(), ElementsAre("-n", "-M", ">M", ">n"));
}

TEST_F(DirectorTest, AClipThatThrowsDoesNotStopTheOthers) {
    Play("[Probe: {id: a}, Probe: {id: b, at: 0}]");
    When("+a", [] { throw std::runtime_error("broken"); });
    Step();
    EXPECT_THAT(Told(), ElementsAre("+M", "+a", "+b"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(DirectorTest, AnAnimationFollowsTheTimelineAndFinishesAsAuthored) {
    // At speed 2 the two-second curve takes one second. Three frames reach 0.5 s, which is curve
    // time 1 and x = 2. At 1.25 s the clip is over: Release has given back 0, while Hold and Keep
    // still show 4. After the timeline's end at 2 s only Keep leaves 4, so it comes last, where no
    // later case starts from its value.
    const std::tuple<std::string, float, float> cases[]{{"Release", 0, 0}, {"Hold", 4, 0}, {"Keep", 4, 4}};
    for (const auto& [finish, afterClip, afterTimeline] : cases) {
        Play("[Animation: {bind: Alias, speed: 2, finish: " + finish +
             ", curves: {.: {position.x: {0: 0, 2 Linear: 4}}}}, Wait: {length: 1}]");
        Step(3);
        EXPECT_FLOAT_EQ(box->LocalPosition().x, 2);
        Step(3);
        EXPECT_EQ(box->LocalPosition().x, afterClip) << finish;
        Step(4);
        EXPECT_EQ(box->LocalPosition().x, afterTimeline) << finish;
    }
}

TEST_F(DirectorTest, AnActivationTrackHoldsThroughAPause) {
    const auto isActive = [&] { return box->GetGameObject()->ActiveSelf(); };
    Play("[Activation: {bind: Box, at: 1, length: 1, finish: Revert}, Wait: {length: 1}]");
    // The track holds Box inactive from time 0, before its clip begins at 1.
    Step();
    EXPECT_FALSE(isActive());
    Step(4);
    director->Pause();
    Step();
    EXPECT_TRUE(isActive());
    director->Resume();
    // The first frame after resuming repeats time 1, so the fifth reaches 2, the clip's end. Four
    // more reach the timeline's end at 3, where Revert brings back the active state from before
    // the run.
    Step(5);
    EXPECT_FALSE(isActive());
    Step(4);
    EXPECT_TRUE(isActive());
}

}  // namespace
