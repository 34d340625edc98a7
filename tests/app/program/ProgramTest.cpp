// The built game as a player or a script starts it: what it answers with its
// exit code and on standard error when its data folder is taken, when a
// screenshot or the last save cannot be written, and what it leaves in the
// data folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/DataFolderLock.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

struct Launch {
    std::vector<std::string> args;
    mode_t umask = 022;
    std::optional<rlim_t> maxFileBytes;  // no regular file may grow past this: a full disk
};

struct Outcome {
    int code = -1;
    std::string errors;  // standard error
};

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Program : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests"; }

    // Runs the game headless on the data folder with the launch's arguments, for the two seconds
    // a launch takes to bring its first run up behind the loading panel.
    Outcome Run(Launch launch) const {
        std::vector<std::string> args{kGame,      "--headless", "--seed",     "3",
                                      "--frames", "120",        "--data-dir", data_.string()};
        args.insert(args.end(), launch.args.begin(), launch.args.end());
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // A pipe, not a file: on the full disk of a test no file takes a byte.
        int errors[2];
        EXPECT_EQ(::pipe(errors), 0);

        const pid_t child = ::fork();
        if (child == 0) {
            // Only calls that are safe between fork and exec.
            const int nothing = ::open("/dev/null", O_WRONLY);
            if (nothing < 0 || ::dup2(errors[1], 2) < 0 || ::dup2(nothing, 1) < 0) ::_exit(120);
            ::close(errors[0]);
            ::umask(launch.umask);
            if (launch.maxFileBytes) {
                ::signal(SIGXFSZ, SIG_IGN);  // writes then fail with EFBIG, as on a full disk
                const rlimit limit{*launch.maxFileBytes, *launch.maxFileBytes};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            ::execv(argv[0], argv.data());
            ::_exit(121);
        }
        ::close(errors[1]);
        Outcome outcome;
        char buffer[4096];
        for (ssize_t n; (n = ::read(errors[0], buffer, sizeof buffer)) != 0;) {
            if (n > 0) outcome.errors.append(buffer, static_cast<std::size_t>(n));
            if (n < 0 && errno != EINTR) break;
        }
        ::close(errors[0]);
        int status = 0;
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "the game died of a signal, status " << status;
        outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return outcome;
    }

    // The folder's files and their bytes, but for the log.
    std::map<std::string, std::string> Contents() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(data_)) {
            if (entry.path().filename() != "engine.log") files[entry.path().filename().string()] = FileText(entry);
        }
        return files;
    }

    static inline const std::string kGame = std::string(VOREL_BINARY_DIR) + "/vorel-merge";
    testing_files::TempFolder temp_{"vorel-program"};
    const fs::path root_ = temp_.Path();
    fs::path data_ = root_ / "data";
};

TEST_F(Program, ASecondGameOnTheSameDataFolderSaysSoAndLeavesItAlone) {
    ASSERT_EQ(Run({}).code, 0);  // a first launch: a store, a log, the recorded events
    ASSERT_TRUE(fs::exists(data_ / "prefs.json"));
    {
        const auto running = engine::DataFolderLock::Acquire(data_);  // as the first game would while it runs
        ASSERT_TRUE(running.has_value());
        const auto before = Contents();
        const Outcome second = Run({});
        EXPECT_NE(second.code, 0);
        EXPECT_NE(second.errors.find("another game is running on the data folder " + data_.string()), std::string::npos)
            << second.errors;
        EXPECT_NE(FileText(data_ / "engine.log").find("another game is running"), std::string::npos);
        EXPECT_EQ(Contents(), before) << "the store and every other file byte for byte";
    }
    EXPECT_EQ(Run({}).code, 0) << "once the first game is gone the folder is free";
}

TEST_F(Program, AScreenshotThatCannotBeWrittenFailsTheRun) {
    Launch shot;
    shot.args = {"--screenshot", "/dev/full"};
    const Outcome run = Run(shot);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.errors.find("screenshot failed"), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find("screenshot written"), std::string::npos) << run.errors;
}

TEST_F(Program, ALastSaveThatCannotBeWrittenLeavesTheStoreAndFailsTheRun) {
    ASSERT_EQ(Run({}).code, 0);
    const std::string store = FileText(data_ / "prefs.json");
    ASSERT_FALSE(store.empty());

    Launch fullDisk;
    fullDisk.maxFileBytes = 0;
    const Outcome run = Run(fullDisk);
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.errors.find("could not be saved at quit"), std::string::npos) << run.errors;
    EXPECT_EQ(FileText(data_ / "prefs.json"), store);
    for (const auto& [name, text] : Contents()) EXPECT_FALSE(name.starts_with("prefs.json.tmp")) << name;
}

TEST_F(Program, TheDataFolderAndItsFilesAreOwnerOnlyWhateverTheUmask) {
    data_ = root_ / "home" / "share" / "vorel-merge";  // nothing of it there yet
    Launch open;
    open.umask = 0;
    ASSERT_EQ(Run(open).code, 0);
    for (const fs::path& folder : {root_ / "home", root_ / "home" / "share", data_}) {
        EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all) << folder;
    }
    int files = 0;
    for (const auto& entry : fs::directory_iterator(data_)) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
        ++files;
    }
    EXPECT_GE(files, 4) << "the store, the log, the events, the lock";
}

}  // namespace
