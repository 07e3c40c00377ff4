/*
 * Gives bake tests a temporary root with a content and an asset folder, and removes it afterwards.
 * A test writes sources with Author, bakes, and reads the results through Asset and Assets.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/bake/bakers.h"
#include "tools/bake/frame/files.h"

namespace Bake {

/// A content folder and an asset folder that last for one test.
class BakeFixture : public testing::Test {
protected:
    BakeFixture() {
        std::string pattern = std::filesystem::temp_directory_path() / "qesta-bake-XXXXXX";
        // mkdtemp writes the unique name over the X characters, so it needs a buffer that may be
        // changed.
        root = mkdtemp(pattern.data());
        // The cache path stays empty unless a test sets one.
        folders = {root / "content", root / "assets", {}};
        std::filesystem::create_directories(folders.content);
    }
    ~BakeFixture() override { std::filesystem::remove_all(root); }

    void Author(const std::string& path, std::string_view text) const { WriteFile(folders.content / path, text); }
    std::string Asset(const std::string& path) const { return ReadFile(folders.out / path); }
    std::vector<std::string> Assets() const { return ListFiles(folders.out); }

    /// Runs some of the game's bakers, by name.
    Summary BakeWith(std::initializer_list<std::string_view> names) const {
        std::vector<Baker> bakers = AllBakers();
        // Erasing the others keeps the bakers in their usual order. A name that matches no baker
        // is passed over silently.
        std::erase_if(bakers, [&](const Baker& baker) { return std::ranges::find(names, baker.name) == names.end(); });
        return BakeAll(bakers, folders);
    }

    std::filesystem::path root;
    Folders folders;
};

}  // namespace Bake
