/*
 * Steps the boot scene up to its request for the title and checks which options, font and quality
 * are in force by then, with and without a save. The device language, a save or a missing asset
 * has to be in place before the frames that read it. The tests under Managers use the managers
 * directly, without the boot scene, and cover duplicates, shutdown, scene changes and load
 * callbacks.
 */
#include <fstream>

#include "engine/base/files.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/font_asset.h"
#include "game/core/coroutine_manager.h"
#include "game/core/fade/fade_manager.h"
#include "game/core/resource_manager.h"
#include "game/core/save/save_manager.h"
#include "game/core/scenes/game_scene_manager.h"
#include "game/core/system_manager.h"
#include "game/core/text/font_manager.h"
#include "tests/support/game_test.h"

namespace {

using namespace Engine;
using namespace Common;
using namespace Corvalen;
using Common::System::SystemManager;
using EngineLibrary::FontManager;
using Language = ParameterManager::LanguageType;
using SceneState = GameSceneManager::SceneStateType;

class Boot : public GameTest {
protected:
    void Prepare() override { PrepareContent(); }

    /// Stops in the frame of the request, before the title is loaded.
    [[nodiscard]] bool BootToTitleRequest() {
        return LoadScene("BootScene") &&
               StepUntil([] { return GameSceneManager::Instance()->NextSceneType() == GameSceneType::TITLE; });
    }

    void PutSave(const char* sample) { std::filesystem::copy_file(Fixture("saves") / sample, SaveFile()); }
};

TEST_F(Boot, WithoutASaveItRequestsTheTitleInTheDevicesLanguage) {
    host.language = SystemLanguage::Korean;
    ASSERT_TRUE(BootToTitleRequest());

    EXPECT_EQ(Options().Language(), Language::KoKr);
    EXPECT_EQ(FontManager::Instance().GetFontAsset(FontManager::FontType::Default)->Name(), "Default_KoKr");
    EXPECT_EQ(QualitySettings::Current().name, "Android-High");
    EXPECT_FLOAT_EQ(SystemManager::Instance()->DefaultQualitySettingData().value().eyeTextureResolutionScale, 0.8f);
    EXPECT_EQ(FadeManager::Instance()->CurrentFrontColor(), Color::Black);
    EXPECT_EQ(host.targetFrameRate, 60);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(Boot, ASaveReplacesTheOptionsBeforeTheyAreApplied) {
    PutSave("played.dat");
    ASSERT_TRUE(BootToTitleRequest());

    // Font and quality are read from the running systems, not from the options. Had these been
    // applied before the save was read, the values in the save would not show here.
    EXPECT_EQ(FontManager::Instance().GetFontAsset(FontManager::FontType::Default)->Name(), "Default_FrFr");
    EXPECT_EQ(QualitySettings::Current().name, "Android-Low");
    EXPECT_EQ(Options().PlayMode(), ParameterManager::PlayModeType::Swipe);
    EXPECT_TRUE(Flags().IsPhotoFlag("Stars_PhotographCount"));
}

TEST_F(Boot, ABrokenSaveStillReachesTheTitle) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // boot looks for it.
    std::ofstream(SaveFile()) << "not a save";
    host.language = SystemLanguage::Chinese;
    ASSERT_TRUE(BootToTitleRequest());
    // Unlike a start without a save, this one does not take up the device's language.
    EXPECT_EQ(Options().Language(), Language::EnUs);
}

TEST_F(Boot, AMissingAssetEndsTheRunWithOneLineAndLeavesTheSave) {
    PutSave("played.dat");
    for (const std::string name : {"Scenes/BootScene", "Prefabs/Common/FadeScreen", "Data/TextData"}) {
        Restart();
        ASSERT_TRUE(LoadScene("BootScene"));
        // Removed after LoadScene has accepted the request, so the failure arises while frames are
        // stepped, even for BootScene itself.
        Assets::Remove(name);
        ASSERT_TRUE(StepUntil(Application::IsQuitRequested));

        EXPECT_NE(Application::ExitCode(), 0);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(name.substr(name.rfind('/') + 1))));
        EXPECT_EQ(ReadWholeFile(SaveFile()), ReadWholeFile(Fixture("saves/played.dat")));
    }
}

TEST_F(Boot, EveryPreloadedLabelLoads) {
    for (const char* label : ResourceManager::staticLabelList) {
        const auto handle = ResourceManager::Instance()->LoadResourcesAsyncByLabel(label);
        ASSERT_TRUE(StepUntil([&] { return handle.IsDone(); }));
        EXPECT_TRUE(handle.Succeeded()) << label;
    }
}

using Managers = GameTest;

TEST_F(Managers, ADuplicateDestroysItselfAndTheSetUpDoesNotRunAgain) {
    const auto first = SystemManager::Instance();
    const auto duplicate = Spawn("components: {SystemManager: }");
    Step(3);
    // The reference turns false once its object is destroyed. An idle scene state and no fade show
    // that no second set-up began.
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(SystemManager::Instance(), first);
    EXPECT_EQ(GameSceneManager::Instance()->SceneState(), SceneState::DEFAULT);
    EXPECT_FALSE(FadeManager::Instance()->IsEnableFade());
}

TEST_F(Managers, NoneIsMadeDuringTheShutdown) {
    struct Probe : Component {
        void OnDestroy() override { *found = static_cast<bool>(CoroutineManager::Instance()); }
        bool* found = nullptr;
    };
    // Starts as true, so a false at the end also proves that OnDestroy ran. The probe writes
    // through a pointer to this local, which outlives it because Restart destroys the probe within
    // the test.
    bool found = true;
    GameObject::Create("Probe")->AddComponent<Probe>()->found = &found;
    Restart();
    EXPECT_FALSE(found);
}

TEST_F(Managers, ASceneChangeIgnoresLaterRequestsAndThenFadesIn) {
    Assets::AddFile("Scenes/SelectVRModeScene.yaml", "type: Scene\nchildren: [{name: Marker}]");
    const auto scenes = GameSceneManager::Instance();
    const auto old = GameObject::Create("Old");
    scenes->ChangeScene(GameSceneType::SELECT_VRMODE, GameSceneManager::SceneFadeInType::White, 0.5f);
    scenes->ChangeScene(GameSceneType::TITLE);
    ASSERT_TRUE(StepUntil([&] { return scenes->SceneState() == SceneState::DEFAULT; }));

    EXPECT_EQ(scenes->CurrentSceneType(), GameSceneType::SELECT_VRMODE);
    EXPECT_TRUE(FindGameObject("Marker"));
    EXPECT_FALSE(old);
    // The scene state is back at DEFAULT while the fade still runs, in a white whose red is 0.8.
    // The next 0.6 seconds outlast its 0.5.
    EXPECT_FLOAT_EQ(FadeManager::Instance()->CurrentFrontColor().r, 0.8f);
    StepSeconds(0.6f);
    EXPECT_FALSE(FadeManager::Instance()->IsEnableFade());
}

TEST_F(Managers, ARequestForATypeWithoutASceneLeavesNothingPending) {
    const auto scenes = GameSceneManager::Instance();
    scenes->ChangeScene(GameSceneType::TITLE3D, GameSceneManager::SceneFadeInType::Black);
    Step();
    EXPECT_EQ(scenes->SceneState(), SceneState::DEFAULT);
    // A next type left set would count as a change in progress, so the request has to be withdrawn
    // whole, together with its fade.
    EXPECT_EQ(scenes->NextSceneType(), GameSceneType::UNKNOWN);
    EXPECT_FALSE(FadeManager::Instance()->IsFading());
}

TEST_F(Managers, LoadCallbacksFollowTheirContracts) {
    Assets::AddFile("Box.yaml", "type: Template");
    const auto resources = ResourceManager::Instance();
    const auto owner = GameObject::Create("Owner");
    std::vector<std::string> calls;
    const auto note = [&](std::string name) {
        return [&, name](AssetRef<Template> asset) { calls.push_back(name + (asset ? "" : " empty")); };
    };
    // By path, a missing asset still calls back, with an empty reference; by address it does not
    // call back.
    resources->LoadResourceAsync<Template>("Missing", note("path"));
    resources->LoadResourceAsyncByAddress<Template>("Missing", note("missing address"));
    resources->LoadResourceAsyncByAddress<Template>("Box", note("address"));
    // The step completes the destruction, so the following request names an owner that no longer
    // exists. Its callback must be dropped although Box can be loaded.
    Destroy(owner);
    Step();
    resources->LoadResourceAsyncByAddress<Template>("Box", note("orphan"), owner);
    Step(2);
    EXPECT_THAT(calls, testing::UnorderedElementsAre("path empty", "address"));

    // Box stays loaded after its callback has returned. It goes when it has been released and
    // unused assets are unloaded.
    EXPECT_TRUE(Assets::IsLoaded("Box"));
    resources->ReleaseResource(resources->LoadResource<Template>("Box"));
    resources->UnloadUnusedAssets();
    EXPECT_FALSE(Assets::IsLoaded("Box"));
}

}  // namespace
