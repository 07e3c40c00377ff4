/*
 * Tests the frame that plans, runs and remembers bake jobs, then the text and copy bakers built on
 * it. BakeFrame uses two tiny bakers, so each expected count can be worked out by hand: a job for
 * each ".in" file and one that joins their results. The tests bake, change a source or an output,
 * bake again and compare the summary with the files on disk.
 */
#include <atomic>

#include "engine/base/node.h"
#include "tests/tools/bake/bake_fixture.h"
#include "tools/bake/frame/process.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace Bake {
namespace {

/// Doubles each ".in" file, and in a later stage joins the results.
class BakeFrame : public BakeFixture {
protected:
    Summary Run() {
        // The join is listed first on purpose of no order: its higher stage makes it run after the
        // doubling whose files it reads.
        const Baker bakers[] = {{.name = "join", .plan = PlanJoin, .stage = 1},
                                {.name = "double", .plan = [this](Plan& plan) { PlanDouble(plan); }}};
        return BakeAll(bakers, folders);
    }

    // Counts the doubling jobs that really ran, not those planned. Being atomic, it allows jobs to
    // run on several threads.
    std::atomic<int> runs = 0;
    bool plannerThrows = false;

private:
    void PlanDouble(Plan& plan) {
        if (plannerThrows) throw std::runtime_error("no plan");
        for (const std::string& path : plan.Sources(".in")) {
            plan.Add({.name = path, .inputs = {path}, .work = [this, path](Workspace& workspace) {
                          ++runs;
                          const std::string text = ReadFile(workspace.Content(path));
                          workspace.Write(WithExtension(path, ".twice"), text + text);
                          // The throw comes after the write, so a failed job has already produced
                          // a file that must not replace the old asset.
                          if (text == "bad") throw std::runtime_error("first\nsecond");
                      }});
        }
    }

    static void PlanJoin(Plan& plan) {
        const auto paths = plan.BakedFiles(".twice");
        plan.Add({.name = "all", .bakedInputs = paths, .work = [paths](Workspace& workspace) {
                      std::string text;
                      for (const std::string& path : paths) text += ReadFile(workspace.Baked(path));
                      workspace.Write("all.txt", text);
                  }});
    }
};

TEST_F(BakeFrame, OnlyWhatChangedOrWentMissingIsBakedAgain) {
    Author("a.in", "a");
    Author("Deep/b.in", "b");
    Run();
    // The join follows path order, in which the capital D of "Deep/b.twice" comes before
    // "a.twice".
    EXPECT_EQ(Asset("all.txt"), "bbaa");
    // Two doublings and one join.
    EXPECT_EQ(Run().unchanged, 3);

    Author("a.in", "x");
    // The doubling of a.in and the join that reads its result; b.in is left alone.
    EXPECT_EQ(Run().baked, 2);
    EXPECT_EQ(Asset("all.txt"), "bbxx");

    std::filesystem::remove(folders.out / "Deep/b.twice");
    // The lost file is made again with the same content, so the join has no reason to run.
    EXPECT_EQ(Run().baked, 1);
}

TEST_F(BakeFrame, OutputsGoWithTheirSourceButStrangersStay) {
    Author("a.in", "a");
    Author("b.in", "b");
    Run();
    WriteFile(folders.out / "notes.txt", "mine");
    std::filesystem::remove(folders.content / "a.in");
    // The extension starts at the first dot, so "b.renamed.in" also makes "b.twice". That output
    // must survive although its former source is gone.
    std::filesystem::rename(folders.content / "b.in", folders.content / "b.renamed.in");
    Run();
    EXPECT_THAT(Assets(), ElementsAre("all.txt", "b.twice", "notes.txt"));
    EXPECT_EQ(Asset("all.txt"), "bb");
}

TEST_F(BakeFrame, AFailureKeepsTheOldOutputAndIsReportedEveryTime) {
    Author("a.in", "a");
    Run();
    Author("a.in", "bad");
    Author("b.in", "b");
    // The second round shows that a failed job is tried again and not remembered as done. The line
    // break in the message turns into a space, which keeps a fault on one line.
    for (int round = 0; round < 2; ++round) EXPECT_THAT(Run().faults, ElementsAre("a.in: first second"));
    // The join still runs, with the "aa" of the last good bake and the new "bb".
    EXPECT_EQ(Asset("all.txt"), "aabb");

    plannerThrows = true;
    // A planner that throws names no jobs, yet its earlier outputs must not be cleared away as if
    // their sources were gone.
    EXPECT_THAT(Run().faults, ElementsAre("no plan"));
    EXPECT_THAT(Assets(), ElementsAre("a.twice", "all.txt", "b.twice"));
}

TEST_F(BakeFrame, TwoSourcesMayNotMakeOneAsset) {
    Author("a.in", "1");
    Author("a.other.in", "2");
    EXPECT_THAT(Run().faults, ElementsAre(HasSubstr("a.twice is also made from a.in")));
    std::filesystem::remove(folders.content / "a.other.in");
    EXPECT_THAT(Run().faults, IsEmpty());
    EXPECT_EQ(Asset("a.twice"), "11");
}

TEST_F(BakeFrame, AnotherCheckoutTakesResultsFromTheCache) {
    folders.cache = root / "cache";
    Author("Deep/a.in", "a");
    Run();
    // Both folders change while the cache stays, so a result is found only if its key does not
    // depend on where the folders lie.
    folders = {root / "other-content", root / "other-assets", folders.cache};
    Author("Deep/a.in", "a");
    // The doubling and the join both come from the cache, so `runs` keeps the 1 of the first bake.
    EXPECT_EQ(Run().fetched, 2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Asset("Deep/a.twice"), "aa");
}

TEST_F(BakeFrame, OutputsCannotLeaveTheAssetFolder) {
    Workspace workspace(folders.content, folders.out, root / "work");
    // These climb out directly, climb out through a subfolder, start at the root, enter the
    // ".bake" folder, or name nothing.
    for (const char* path : {"../x", "a/../../x", "/x", ".bake/x", ""})
        EXPECT_ANY_THROW(workspace.Output(path)) << path;
}

TEST(RunProgram, PassesArgumentsUntouchedAndReportsFailure) {
    // A shell would expand the variable and split at the semicolon, so equal text shows that none
    // is involved.
    EXPECT_EQ(RunProgram({"printf", "%s", "$HOME; 'a b'"}), "$HOME; 'a b'");
    EXPECT_ANY_THROW(RunProgram({"false"}));
    EXPECT_ANY_THROW(RunProgram({"qesta-no-such-program"}));
}

using TextBaking = BakeFixture;

TEST_F(TextBaking, SoundEntriesAreMergedAndFaultyOnesNamed) {
    Author("Text/a.text.yaml",
           R"(Hello: {talker: Name, EnUs: "\"Hi\"\n\\", JaJp: やあ, ZhHans: s, ZhHant: t, KoKr: k, FrFr: f})");
    Author("Text/b.text.yaml",
           "Hello: {EnUs: e, JaJp: j, ZhHans: s, ZhHant: t, KoKr: k, FrFr: f}\n"
           "Short: {EnUs: e}\n");
    Author("Plain.yaml", "type: Material");
    EXPECT_THAT(BakeWith({"text data", "copies"}).faults,
                ElementsAre(StartsWith("Text/b.text.yaml:1"), StartsWith("Text/b.text.yaml:2")));
    // The text sources themselves are not copied, although their names end in ".yaml" too.
    EXPECT_THAT(Assets(), ElementsAre("Data/TextData.yaml", "Plain.yaml"));

    const auto data = Engine::Node::Parse(Asset("Data/TextData.yaml"), "TextData");
    ASSERT_EQ(data["textDataList"].Items().size(), 1u);
    const Engine::Node& entry = data["textDataList"].Items()[0];
    EXPECT_EQ(entry["talkerTextID"].AsString(), "Name");
    EXPECT_EQ(entry["enus"].AsString(), "\"Hi\"\n\\");
    EXPECT_EQ(entry["jajp"].AsString(), "やあ");
}

using CopyBaking = BakeFixture;

TEST_F(CopyBaking, YamlIsStoredPackedAndFaultyYamlIsNamed) {
    Author("Plain.yaml", "type: Material\n\ncolor: [1, 0, 0]");
    Author("Broken.yaml", "type: [");
    EXPECT_THAT(BakeWith({"copies"}).faults,
                ElementsAre(testing::AllOf(StartsWith("Broken.yaml:"), HasSubstr("not valid YAML"))));
    EXPECT_THAT(Assets(), ElementsAre("Plain.yaml"));
    const std::string packed = Asset("Plain.yaml");
    // A zero byte cannot occur in YAML text, so it tells the packed form from the plain one.
    EXPECT_TRUE(packed.starts_with('\0'));
    // The blank second line counts, so the packed form still knows the line numbers of its source.
    EXPECT_EQ(Engine::Node::Parse(packed, "Plain.yaml")["color"].Where(), "Plain.yaml:3");
}

}  // namespace
}  // namespace Bake
