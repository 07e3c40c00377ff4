/*
 * Checks what is kept beyond the moment: save files, achievements and the latest photos. Values
 * set during a visit link the first two, since one call can change the current value, leave a mark
 * in the saved flags, write the file and unlock an achievement. File steps are made to fail
 * through the host, and unlocked achievements are recorded in a set that belongs to the fixture.
 * The photo test uses weak pointers to see how many pictures the store has let go.
 */
#include <set>

#include "engine/base/files.h"
#include "engine/render/texture.h"
#include "game/core/capture_texture_manager.h"
#include "game/core/platform/achievement_manager.h"
#include "game/core/save/save_format.h"
#include "game/core/save/save_manager.h"
#include "tests/support/game_test.h"

namespace {

using namespace Engine;
using namespace Corvalen;
using namespace Corvalen::EngineLibrary;
using enum Achievement;

using Saving = GameTest;

TEST_F(Saving, WhatIsSavedComesBackInTheNextRun) {
    Options().SetBgmVolume(0.4f);
    Options().SetIsNightPlay(true);
    // Save is not called by name here: this look leaves a mark, and the save that follows must
    // carry the options as well.
    RunValues().SetUserActionValue("Dog_Interactive_LookCount", 1);
    // Both are copies, because Restart puts other values in the live objects.
    const auto options = Options();
    const auto flags = Flags();

    Restart();
    ASSERT_NE(Options(), options);
    ASSERT_TRUE(SaveManager::Instance()->Load());
    EXPECT_EQ(Options(), options);
    EXPECT_EQ(Flags(), flags);
}

TEST_F(Saving, AFailureAtAnyStepLeavesTheOldFileWhole) {
    using enum FileSystem::Step;
    const auto saves = SaveManager::Instance();
    ASSERT_TRUE(saves->Save());
    const auto old = ReadWholeFile(SaveFile());
    // Differs from what was stored, so a write that got through would change the file.
    Options().SetIsNoonPlay(true);

    for (const auto step : {CreateFolders, Open, Write, Sync, Close, Rename}) {
        SCOPED_TRACE(EnumName(step));
        host.files.failingStep = step;
        EXPECT_FALSE(saves->Save());
        EXPECT_EQ(ReadWholeFile(SaveFile()), old);
        // A single entry means that the failed save left no half-written file beside the old one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(host.dataFolder), {}), 1);
    }

    host.files.failingStep = Read;
    // A failed read must leave the options in memory alone, so noon play stays true although the
    // file still holds the earlier options.
    EXPECT_FALSE(saves->Load());
    EXPECT_TRUE(Options().IsNoonPlay());

    host.files.failingStep.reset();
    ASSERT_TRUE(saves->Save());
    Options().SetIsNoonPlay(false);
    ASSERT_TRUE(saves->Load());
    EXPECT_TRUE(Options().IsNoonPlay());
}

TEST_F(Saving, AnotherVersionLoadsButChangesNothing) {
    SaveData other{.version = 20190101, .optionParameter = Options()};
    other.optionParameter->SetIsNoonPlay(true);
    // Success only says that the data could be read; the other version keeps its options from
    // being applied.
    EXPECT_TRUE(SaveManager::Instance()->LoadObject(SerializeSaveData(other)));
    EXPECT_FALSE(Options().IsNoonPlay());
}

TEST_F(Saving, AVisitValueSavesOnlyWhenItLeavesAMark) {
    struct Write {
        const char* key;
        int value;
        bool saves;
    };
    constexpr Write Writes[] = {
        {"Scene310_Paluma_Interactive_LookCount", 3, true},
        {"Scene310_Paluma_Interactive_LookCount", 3, false},
        {"Scene310_Paluma_Interactive_LookCount", 5, false},
        {"Stars_PhotographCount", 0, true},
        {"Stars_PhotographCount", 1, false},
        {"Pinecone_Interactive_LookCount", 40, true},
        {"Pinecone_Interactive_LookCount", 40, true},
        {"IsGameClear", 1, false},
    };
    // The rows depend on those before them. The value 3 marks the scene's event, so repeating it
    // has nothing new to save, and 5 adds no mark either.
    for (const Write& write : Writes) {
        RunValues().SetUserActionValue(write.key, write.value);
        EXPECT_EQ(RunValues().GetUserActionValue(write.key), write.value);
        // Removing succeeds only if the file exists, so this both tells whether the row was saved
        // and clears the way for the next row.
        EXPECT_EQ(std::filesystem::remove(SaveFile()), write.saves) << write.key << " = " << write.value;
    }
    EXPECT_EQ(Flags().eventFlags[0], 1 << 6);
    EXPECT_EQ(Flags().photoFlags[0], 1 << 6);
    // Counts the writes and not their value: two writes of 40 give 2, not 80.
    EXPECT_EQ(Flags().generalValues[0], 2);

    Flags().generalValues[0] = 9'999'998;
    // The first addition reaches 9,999,999 and the second must leave it there.
    for (int write = 0; write < 2; ++write) RunValues().AddUserActionValue("Pinecone_Interactive_LookCount", 1);
    EXPECT_EQ(Flags().generalValues[0], 9'999'999);
}

class Achievements : public GameTest {
protected:
    // The manager owns the service, which holds only a reference to the fixture's set. A set has
    // one entry per achievement in enum order, so repeated unlocks do not show.
    struct Service : IPlatformAchievementSubSystem {
        explicit Service(std::set<Achievement>& unlocked) : unlocked(unlocked) {}
        void Initialize() override {}
        void Unlock(Achievement achievement) override { unlocked.insert(achievement); }
        std::set<Achievement>& unlocked;
    };

    void Prepare() override {
        GameTest::Prepare();
        AchievementManager::Instance()->Initialize(std::make_unique<Service>(unlocked));
    }

    std::set<Achievement> unlocked;
};

TEST_F(Achievements, LooksUnlockAtTheirThresholds) {
    for (const auto& [counter, achievement] : {std::pair{"Pinecone_Interactive_LookCount", Achievement_07},
                                               std::pair{"Dog_Interactive_LookCount", Achievement_08}}) {
        for (int look = 1; look <= 3; ++look) {
            RunValues().SetUserActionValue(counter, look);
            EXPECT_EQ(unlocked.contains(achievement), look == 3) << counter;
        }
    }
    for (const auto& event : Parameter::GameFlag::eventConditions) {
        // Checked before each event is marked, so the achievement has to wait for the last of
        // them.
        EXPECT_FALSE(unlocked.contains(Achievement_05));
        RunValues().SetUserActionValue(event.flagName, event.id);
    }
    EXPECT_TRUE(unlocked.contains(Achievement_05));
}

TEST_F(Achievements, SomeDependOnWhereTheVisitStands) {
    const auto achievements = AchievementManager::Instance();
    RunValues().SetUserActionValue("Bird_PhotographCount", 1);
    RunValues().SetCurrentSceneNo(500);
    // Nothing may unlock yet. The same calls succeed below, once the scene is 410 instead of 500,
    // the play-from-opening flag is set and the progress is 310 instead of 220.
    achievements->UnlockPhotoEvent();
    achievements->Unlock(Achievement_00);
    achievements->Unlock(Max);
    achievements->UnlockGameProgress(220);
    EXPECT_THAT(unlocked, testing::IsEmpty());

    RunValues().SetCurrentSceneNo(410);
    achievements->UnlockPhotoEvent();
    achievements->SetIsPlayFromOpening(true);
    achievements->Unlock(Achievement_00);
    achievements->UnlockGameProgress(310);
    EXPECT_THAT(unlocked, testing::ElementsAre(Achievement_00, Achievement_02, Achievement_06));
}

using Photos = GameTest;

TEST_F(Photos, AFifthReplacesOneOfTheFour) {
    const auto store = CaptureTextureManager::Instance();
    AssetRef<Texture> latest;
    for (int count = 0; count < 5; ++count) store->PushTexture(latest = MakeAsset<Texture2D>(1, 1));
    // A null push must change nothing: slot 3 still holds the fifth photo afterwards.
    store->PushTexture(nullptr);
    EXPECT_EQ(store->GetTexture(3).Get(), latest.Get());
    EXPECT_FALSE(store->GetTexture(4));

    // Room for a photo about to be taken is made before it exists, and the photo then replaces nothing more.
    std::vector<std::weak_ptr<Texture>> held;
    for (int index = 0; index < CaptureTextureManager::CaptureMax; ++index) held.push_back(store->GetTexture(index));
    // Drops the test's own reference, which would otherwise keep the newest photo from expiring.
    latest = nullptr;
    // Lets go of one of the four. The next push takes the free place, so the count of expired
    // photos stays at 1 and does not rise to 2.
    store->MakeRoom();
    EXPECT_EQ(std::ranges::count_if(held, &std::weak_ptr<Texture>::expired), 1);
    store->PushTexture(latest = MakeAsset<Texture2D>(1, 1));
    EXPECT_EQ(std::ranges::count_if(held, &std::weak_ptr<Texture>::expired), 1);
    EXPECT_EQ(store->GetTexture(3).Get(), latest.Get());

    const auto shown = Spawn("components: {RawImage: , CaptureTextureComponent: {captureTextureIndex: 3}}");
    const auto beyond = Spawn("components: {RawImage: , CaptureTextureComponent: {captureTextureIndex: 4}}");
    Step();
    EXPECT_TRUE(shown->GetComponent<CaptureTextureComponent>()->IsCaptureTextureUsed());
    EXPECT_FALSE(beyond->GetComponent<CaptureTextureComponent>()->IsCaptureTextureUsed());
}

}  // namespace
