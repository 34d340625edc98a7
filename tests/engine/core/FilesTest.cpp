// The engine's file helpers: reading only bounded regular files (a FIFO or a
// device is refused at once, never waited on or read for ever), writes that
// fail as failures with no torn file left, and owner-only files and folders
// whatever the umask.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Files.hpp"
#include "engine/core/FullDisk.hpp"
#include "support/TempFolder.hpp"

namespace {

using Status = engine::TextFileRead::Status;

class Files : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return (folder_ / name).string(); }
    void Put(const char* name, const std::string& text) const { std::ofstream(folder_ / name) << text; }

    testing_files::TempFolder temp_{"vorel-files"};
    const std::filesystem::path& folder_ = temp_.Path();
};

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

TEST_F(Files, ReadingTakesOnlyRegularFilesUpToTheCap) {
    Put("ten", "0123456789");
    ASSERT_EQ(::mkfifo(PathOf("fifo").c_str(), 0600), 0);
    struct Case {
        std::string path;
        std::size_t cap;
        Status status;
    };
    const Case cases[] = {
        {PathOf("ten"), 10, Status::Ok},
        {PathOf("ten"), 9, Status::TooLarge},
        {PathOf("missing"), 10, Status::NotFound},
        {PathOf("fifo"), 10, Status::NotRegular},  // no writer: opening it blocking would wait for ever
        {"/dev/zero", 10, Status::NotRegular},     // would read for ever
        {folder_.string(), 10, Status::NotRegular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " cap " + std::to_string(c.cap));
        const engine::TextFileRead read = engine::ReadTextFile(c.path, c.cap);
        EXPECT_EQ(read.status, c.status);
        if (c.status == Status::Ok) {
            EXPECT_EQ(read.text, "0123456789");
            EXPECT_TRUE(read.message.empty());
        } else {
            EXPECT_TRUE(read.text.empty());
            EXPECT_NE(read.message.find(c.path), std::string::npos) << read.message;
        }
    }
}

TEST_F(Files, AWriteThatFailsIsReportedAndLeavesNoTornFile) {
    std::string error;
    ASSERT_TRUE(engine::WriteWholeFile(PathOf("shot"), "picture", error)) << error;
    EXPECT_EQ(Contents(PathOf("shot")), "picture");

    // /dev/full takes the open but no byte: the failure is the write's (or, buffered, the close's).
    EXPECT_FALSE(engine::WriteWholeFile("/dev/full", "picture", error));
    EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "a device is never removed";

    {
        testing_files::FullDisk disk(4);  // room for half the picture
        error.clear();
        EXPECT_FALSE(engine::WriteWholeFile(PathOf("shot"), "picture", error));
        EXPECT_NE(error.find(PathOf("shot")), std::string::npos) << error;
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("shot"))) << "the half-written file is removed";

    // A new file never replaces what has the name already, and a failed one is not left behind.
    Put("kept", "first");
    EXPECT_FALSE(engine::WriteNewOwnerOnlyFile(PathOf("kept"), "second", error));
    EXPECT_EQ(Contents(PathOf("kept")), "first");
    {
        testing_files::FullDisk disk(4);
        EXPECT_FALSE(engine::WriteNewOwnerOnlyFile(PathOf("copy"), "picture", error));
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("copy")));
}

TEST_F(Files, FoldersAppendedAndNewFilesAreOwnerOnlyWhateverTheUmask) {
    const mode_t umaskBefore = ::umask(0);
    const std::string nested = (folder_ / "a" / "b").string();
    std::string error;
    const bool made = engine::MakeOwnerOnlyFolders(nested, error);
    engine::AppendFile file;
    const bool opened = made && file.Open(nested + "/log", error);
    const bool written = opened && engine::WriteNewOwnerOnlyFile(nested + "/copy", "text", error);
    ::umask(umaskBefore);
    ASSERT_TRUE(made && opened && written) << error;

    EXPECT_EQ(ModeOf((folder_ / "a").string()), 0700u);
    EXPECT_EQ(ModeOf(nested), 0700u);
    EXPECT_EQ(ModeOf(nested + "/log"), 0600u);
    EXPECT_EQ(ModeOf(nested + "/copy"), 0600u);
    EXPECT_EQ(Contents(nested + "/copy"), "text");
    EXPECT_TRUE(file.Append("one\n"));
    EXPECT_TRUE(file.Append("two\n"));
    EXPECT_EQ(Contents(nested + "/log"), "one\ntwo\n");

    // A path that names no folder, or no regular file to append to, is refused.
    EXPECT_FALSE(engine::MakeOwnerOnlyFolders(nested + "/log", error));
    ASSERT_EQ(::mkfifo((nested + "/fifo").c_str(), 0600), 0);
    EXPECT_FALSE(file.Open(nested + "/fifo", error)) << "no reader: must not wait for one";
    EXPECT_FALSE(file.IsOpen());
}

}  // namespace
