/*
 * Runs the built program as a separate process on a private copy of its files, then judges it by
 * exit code and output. The fixture lays out program, assets and save under one scratch folder,
 * which Start passes on as the data folder. The tests damage or remove assets, leave out graphics,
 * or send SIGTERM. After each test the save must still hold the same bytes.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <set>
#include <thread>

#include "engine/base/files.h"
#include "engine/host/test_host.h"
#include "tests/play/process.h"

using namespace std::chrono_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// A copy of the real program with its assets and a save file, which the test may damage.
class Program : public testing::Test {
protected:
    Program() {
        const fs::path built = Engine::InstallFolder();
        fs::create_directories(folder / "bin");
        fs::copy_file(built / "bin/qesta", folder / "bin/qesta");
        fs::copy(fs::canonical(built / "assets"), assets, fs::copy_options::recursive);
        fs::create_directories(save.parent_path());
        fs::copy_file(built / "fixtures/saves/played.dat", save);
        savedBytes = Engine::ReadWholeFile(save);
    }

    void TearDown() override { EXPECT_EQ(Engine::ReadWholeFile(save), savedBytes); }

    Process Start(const std::string& videoDriver = "offscreen") const {
        return {{"SDL_VIDEODRIVER=" + videoDriver, "SDL_AUDIODRIVER=none", "XDG_DATA_HOME=" + folder.string(),
                 folder / "bin/qesta"},
                folder / "log"};
    }

    // The program comes as a fresh result of Start, built straight into the parameter, because a
    // Process cannot be copied. One newline across both outputs means that the fault took a single
    // line.
    static void ExpectEndsNaming(Process game, const std::string& name) {
        EXPECT_EQ(game.Wait(), 1);
        EXPECT_THAT(game.Output(), HasSubstr(name));
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }

    Engine::TestHost scratch;
    const fs::path folder = scratch.dataFolder;
    const fs::path assets = folder / "assets";
    const fs::path save = folder / "Ardentis/Qesta/tq7_save.dat";
    std::optional<std::string> savedBytes;
};

// The whole file waits outside the asset folder, first while its place is empty and then while a
// half-length copy stands in. The last rename puts it back over the cut copy, so the next kind is
// tested on intact content.
TEST_F(Program, AnAssetOfAnyKindThatIsGoneOrCutShortIsNamed) {
    std::set<fs::path> files, kinds;
    for (const fs::path& file : fs::recursive_directory_iterator(assets))
        if (fs::is_regular_file(file) && !fs::relative(file, assets).native().starts_with('.')) files.insert(file);

    // A kind is one extension in one top folder, since a text table, a template and a scene are all YAML.
    for (const fs::path& file : files) {
        const fs::path name = fs::relative(file, assets);
        // For example, "Textures/a/b.png" gives the kind "Textures/.png". The first file of a kind
        // in path order is tested and the others are skipped.
        if (!kinds.insert(*name.begin() / name.extension()).second) continue;
        fs::rename(file, folder / "whole");
        ExpectEndsNaming(Start(), name);
        fs::copy_file(folder / "whole", file);
        fs::resize_file(file, fs::file_size(file) / 2);
        ExpectEndsNaming(Start(), name);
        fs::rename(folder / "whole", file);
    }
    // Without this check, an asset folder that lacks a kind would pass by testing nothing of it.
    EXPECT_THAT(kinds, testing::IsSupersetOf<fs::path>({"Textures/.png", "Audio/.ogg", "Models/.glb", "Shaders/.glsl",
                                                        "Fonts/.font", "Data/.yaml", "Prefabs/.yaml", "Scenes/.yaml",
                                                        "Fields/.yaml", "Story/.yaml"}));
}

TEST_F(Program, NoContentOrNoGraphicsIsOneClearLine) {
    ExpectEndsNaming(Start("dummy"), "no OpenGL ES 3.0 context");
    fs::remove_all(assets);
    ExpectEndsNaming(Start(), "no content folder");
}

TEST_F(Program, RunsWithoutASoundDeviceAndQuitsCleanlyOnSigterm) {
    Process game = Start();
    std::this_thread::sleep_for(5s);
    ASSERT_TRUE(game.IsRunning()) << game.Output();
    game.Signal(SIGTERM);
    // Zero means that the program handled the signal and left by itself. Death by the signal would
    // give 128 + 15 = 143.
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_EQ(game.Output(), "");
}

}  // namespace
