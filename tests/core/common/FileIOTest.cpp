/*
 * Exercises file access confined to one root folder, using a real temporary directory. Each test
 * opens a FileIO on the game folder, while a sibling folder holds a file that must stay out of
 * reach. Paths are given relative to the root, and failures come back as false, an empty optional
 * or an empty list. The tests cover ordinary use, missing files and paths that lead out of the
 * root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "core/common/FileIO.hpp"
#include "engine/core/Log.hpp"

namespace {

namespace fs = std::filesystem;

class FileIOTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        // The random suffix keeps runs in parallel, or the remains of an aborted run, from sharing
        // a folder.
        base_ = fs::temp_directory_path() / ("vorel_fileio_" + std::to_string(std::random_device{}()));
        fs::create_directories(base_ / "game");
        fs::create_directories(base_ / "outside");
        std::ofstream(base_ / "outside" / "secret.txt") << "secret";
    }
    void TearDown() override {
        // Removes a symbolic link itself and does not follow it, so the link made by one of the
        // tests needs no separate clean-up.
        fs::remove_all(base_);
        engine::Log::SetStderr(true);
    }
    fs::path base_;
};

TEST_F(FileIOTest, WritesReadsAndDeletesInsideTheFolder) {
    vorel::FileIO io(base_ / "game");
    EXPECT_FALSE(io.FolderExists("saves/slot1"));
    EXPECT_TRUE(io.EnsureFolderExists("saves/slot1"));
    // Repeated on purpose: a folder that already exists counts as success.
    EXPECT_TRUE(io.EnsureFolderExists("saves/slot1"));
    EXPECT_TRUE(io.FolderExists("saves/slot1"));
    EXPECT_TRUE(io.WriteFile("saves/slot1/a.json", "{\"x\":1}"));
    EXPECT_TRUE(io.FileExists("saves/slot1/a.json"));
    EXPECT_FALSE(io.FileExists("saves/slot1"));  // a folder is no file
    EXPECT_EQ(io.ReadFile("saves/slot1/a.json"), "{\"x\":1}");
    EXPECT_TRUE(io.WriteFile("saves/slot1/a.json", "new"));  // overwrites
    EXPECT_EQ(io.ReadFile("saves/slot1/a.json"), "new");

    EXPECT_TRUE(io.WriteAllLines("lines.txt", {"one", "", "three"}));
    EXPECT_EQ(io.ReadAllLines("lines.txt"), (std::vector<std::string>{"one", "", "three"}));
    // Three line endings in one file: \r\n, a lone \r and \n each end a line, and the final \n
    // adds no empty fourth line. An empty line in the middle is kept, as the case above shows.
    EXPECT_TRUE(io.WriteFile("crlf.txt", "a\r\nb\rc\n"));
    EXPECT_EQ(io.ReadAllLines("crlf.txt"), (std::vector<std::string>{"a", "b", "c"}));

    EXPECT_TRUE(io.Deletefile("lines.txt"));
    EXPECT_FALSE(io.FileExists("lines.txt"));
    EXPECT_FALSE(io.Deletefile("saves"));  // folders are not deleted as files
    EXPECT_TRUE(io.FolderExists("saves"));
}

TEST_F(FileIOTest, MissingFilesGiveNothing) {
    vorel::FileIO io(base_ / "game");
    EXPECT_EQ(io.ReadFile("nope.txt"), std::nullopt);
    EXPECT_TRUE(io.ReadAllLines("nope.txt").empty());
    EXPECT_FALSE(io.Deletefile("nope.txt"));
    // Writing does not create parent folders; EnsureFolderExists has to come first.
    EXPECT_FALSE(io.WriteFile("no/such/folder/x.txt", "x"));
}

TEST_F(FileIOTest, PathsLeavingTheFolderAreRefused) {
    vorel::FileIO io(base_ / "game");
    // The path through this link has no parent step and is not absolute, so it can be refused only
    // by finding out where the link leads.
    fs::create_symlink(base_ / "outside", base_ / "game" / "link");
    const std::string secret = (base_ / "outside" / "secret.txt").string();
    const std::string refused[] = {
        secret,                   // absolute
        "../outside/secret.txt",  // parent
        "saves/../../outside/secret.txt",
        "saves/..",         // even when it would stay inside
        "link/secret.txt",  // a link out of the folder
        std::string("a\0b", 3),
    };
    for (const auto& path : refused) {
        EXPECT_EQ(io.Resolve(path), std::nullopt) << path;
        EXPECT_FALSE(io.FileExists(path)) << path;
        EXPECT_EQ(io.ReadFile(path), std::nullopt) << path;
        EXPECT_FALSE(io.WriteFile(path, "overwritten")) << path;
        EXPECT_FALSE(io.Deletefile(path)) << path;
    }
    // Read with a plain stream, not through FileIO, to show that the refused writes and deletes
    // left the outer file alone.
    std::ifstream in(secret);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "secret");
    EXPECT_TRUE(io.Resolve("a/./b.txt").has_value());
    EXPECT_TRUE(io.Resolve("").has_value());  // the folder itself
}

}  // namespace
