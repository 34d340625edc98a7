#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/prefs/MemoryFileSystem.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace {

using testing_prefs::MemoryFileSystem;
using Op = MemoryFileSystem::Op;
using Fault = MemoryFileSystem::Fault;
using CrashMode = MemoryFileSystem::CrashMode;

constexpr const char* kFolder = "/data";
constexpr const char* kStore = "/data/prefs.json";

// Whether a temporary file of the store is left beside it.
bool HasTemporaryFile(const MemoryFileSystem& fs) {
    for (const auto& path : fs.Paths()) {
        if (path.starts_with(std::string(kStore) + ".tmp")) return true;
    }
    return false;
}

engine::PlayerPrefsSettings Settings(std::string folder = kFolder) {
    engine::PlayerPrefsSettings settings;
    settings.folder = std::move(folder);
    return settings;
}

// Collects log lines for the length of a test and keeps standard error quiet.
class LogCapture {
public:
    LogCapture() {
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
    }
    std::vector<std::string> errors;
};

// ---------------------------------------------------------------------------
// Crash safety: every fault point of a write leaves the old or the new store

enum class Outcome { Old, New };

struct FaultPoint {
    Op op;
    Fault fault;
    CrashMode mode;
    Outcome expected;
};

std::string Describe(const FaultPoint& p) {
    const char* ops[] = {"WriteFile", "SyncFile", "Rename", "SyncDirectory", "Remove", "ReadFile"};
    const char* faults[] = {"Fail", "CrashBefore", "CrashAfter"};
    const char* modes[] = {"LoseUnsynced", "KeepMetadata"};
    return std::string(ops[static_cast<int>(p.op)]) + "_" + faults[static_cast<int>(p.fault)] + "_" +
           modes[static_cast<int>(p.mode)];
}

class PlayerPrefsFaults : public ::testing::TestWithParam<FaultPoint> {};

TEST_P(PlayerPrefsFaults, LeaveTheOldOrTheNewStore) {
    const FaultPoint point = GetParam();
    SCOPED_TRACE(Describe(point));
    LogCapture log;
    MemoryFileSystem fs;
    {
        engine::PlayerPrefs prefs(Settings(), fs);
        prefs.SetInt("score", 1);
        prefs.SetString("name", "old");
        ASSERT_TRUE(prefs.Save());
    }

    std::optional<engine::PlayerPrefs> writer(std::in_place, Settings(), fs);
    writer->SetInt("score", 2);
    writer->SetString("name", "new");
    fs.Arm(point.op, point.fault, point.mode);
    EXPECT_FALSE(writer->Save());
    EXPECT_TRUE(writer->IsDirty());
    if (point.fault == Fault::Fail) {
        // The program lives on: what it wrote is still readable without a crash.
        EXPECT_FALSE(fs.Crashed());
        EXPECT_FALSE(HasTemporaryFile(fs)) << "a failed write must not leave its temporary file";
    } else {
        ASSERT_TRUE(fs.Crashed());
        writer.reset();  // the program died with the machine; what it was writing is no one's now
        fs.Reboot();
    }

    const std::size_t errorsBefore = log.errors.size();
    engine::PlayerPrefs reader(Settings(), fs);
    const bool isNew = point.expected == Outcome::New;
    EXPECT_EQ(reader.GetInt("score"), isNew ? 2 : 1);
    EXPECT_EQ(reader.GetString("name"), isNew ? "new" : "old");
    EXPECT_EQ(log.errors.size(), errorsBefore) << "the store on disk did not parse";
    EXPECT_FALSE(HasTemporaryFile(fs));

    if (point.fault == Fault::Fail) {
        // A failed write is retried by the next one.
        EXPECT_TRUE(writer->Save());
        EXPECT_EQ(engine::PlayerPrefs(Settings(), fs).GetInt("score"), 2);
    }
}

// Crashing after the folder sync of a successful write keeps the new store,
// whatever the crash loses: a Save that returned true is durable.
TEST(PlayerPrefsFaults, ASuccessfulSaveSurvivesACrash) {
    for (CrashMode mode : {CrashMode::LoseUnsynced, CrashMode::KeepMetadata}) {
        MemoryFileSystem fs;
        engine::PlayerPrefs prefs(Settings(), fs);
        prefs.SetInt("score", 7);
        ASSERT_TRUE(prefs.Save());
        fs.Arm(Op::ReadFile, Fault::CrashBefore, mode);
        std::string out, message;
        fs.ReadFile(kStore, 1000, out, message);
        fs.Reboot();
        EXPECT_EQ(engine::PlayerPrefs(Settings(), fs).GetInt("score"), 7);
    }
}

constexpr CrashMode kLose = CrashMode::LoseUnsynced;
constexpr CrashMode kKeep = CrashMode::KeepMetadata;

INSTANTIATE_TEST_SUITE_P(EveryStep, PlayerPrefsFaults,
                         ::testing::Values(
                             // The temporary file: the store itself is never touched.
                             FaultPoint{Op::WriteFile, Fault::Fail, kLose, Outcome::Old},
                             FaultPoint{Op::WriteFile, Fault::CrashBefore, kLose, Outcome::Old},
                             FaultPoint{Op::WriteFile, Fault::CrashBefore, kKeep, Outcome::Old},
                             FaultPoint{Op::WriteFile, Fault::CrashAfter, kLose, Outcome::Old},
                             FaultPoint{Op::WriteFile, Fault::CrashAfter, kKeep, Outcome::Old},
                             FaultPoint{Op::SyncFile, Fault::Fail, kLose, Outcome::Old},
                             FaultPoint{Op::SyncFile, Fault::CrashBefore, kLose, Outcome::Old},
                             FaultPoint{Op::SyncFile, Fault::CrashBefore, kKeep, Outcome::Old},
                             FaultPoint{Op::SyncFile, Fault::CrashAfter, kLose, Outcome::Old},
                             FaultPoint{Op::SyncFile, Fault::CrashAfter, kKeep, Outcome::Old},
                             // The rename: atomic, and only of a file whose data is durable.
                             FaultPoint{Op::Rename, Fault::Fail, kLose, Outcome::Old},
                             FaultPoint{Op::Rename, Fault::CrashBefore, kLose, Outcome::Old},
                             FaultPoint{Op::Rename, Fault::CrashBefore, kKeep, Outcome::Old},
                             FaultPoint{Op::Rename, Fault::CrashAfter, kLose, Outcome::Old},
                             FaultPoint{Op::Rename, Fault::CrashAfter, kKeep, Outcome::New},
                             // The folder sync: the rename is in place; a crash may or may not keep it.
                             FaultPoint{Op::SyncDirectory, Fault::Fail, kLose, Outcome::New},
                             FaultPoint{Op::SyncDirectory, Fault::CrashBefore, kLose, Outcome::Old},
                             FaultPoint{Op::SyncDirectory, Fault::CrashBefore, kKeep, Outcome::New}),
                         [](const auto& info) { return Describe(info.param); });

// ---------------------------------------------------------------------------
// A store that does not parse is moved aside and reported, never overwritten

struct CorruptCase {
    const char* name;
    std::string text;
    // Caps of the store when not the defaults (0: the default).
    std::size_t maxKeys = 0;
    std::size_t maxFileBytes = 0;
};

class PlayerPrefsCorrupt : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(PlayerPrefsCorrupt, IsMovedAsideAndReported) {
    const CorruptCase c = GetParam();
    LogCapture log;
    MemoryFileSystem fs;
    fs.Put(kStore, c.text);
    engine::PlayerPrefsSettings settings = Settings();
    if (c.maxKeys != 0) settings.maxKeys = c.maxKeys;
    if (c.maxFileBytes != 0) settings.maxFileBytes = c.maxFileBytes;

    engine::PlayerPrefs prefs(settings, fs);
    EXPECT_FALSE(prefs.HasKey("score"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find(kStore), std::string::npos) << log.errors[0];
    EXPECT_EQ(log.errors[0].find_first_of("\n\x1b"), std::string::npos) << "outside text is escaped in the log";

    std::vector<std::string> aside;
    for (const auto& path : fs.Paths()) {
        if (path.rfind(std::string(kStore) + ".corrupt-", 0) == 0) aside.push_back(path);
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(fs.Contents(aside[0]), c.text);
    EXPECT_NE(log.errors[0].find(aside[0]), std::string::npos) << "the report names where the file went";

    // The new store takes the old one's place; the moved file stays as it was.
    prefs.SetInt("score", 5);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(fs.Contents(aside[0]), c.text);
    EXPECT_EQ(engine::PlayerPrefs(settings, fs).GetInt("score"), 5);
}

// A store of three keys, 125 bytes.
const std::string kThreeKeys =
    R"({"format":"player-prefs","version":1,"values":{"a":{"int":1},"b":{"float":0.5},"c":{"text":"x"}}})";

INSTANTIATE_TEST_SUITE_P(
    Texts, PlayerPrefsCorrupt,
    ::testing::Values(
        CorruptCase{"Empty", ""}, CorruptCase{"Torn", R"({"format":"player-prefs","version":1,"val)"},
        CorruptCase{"NotJson", "score=3"}, CorruptCase{"OtherJson", "[1,2,3]"},
        CorruptCase{"UnknownVersion", R"({"format":"player-prefs","version":2,"values":{}})"},
        CorruptCase{"ValueOfWrongKind", R"({"format":"player-prefs","version":1,"values":{"a":{"int":"3"}}})"},
        CorruptCase{"IntOutOfRange", R"({"format":"player-prefs","version":1,"values":{"a":{"int":2147483648}}})"},
        CorruptCase{"ValueWithoutKind", R"({"format":"player-prefs","version":1,"values":{"a":3}})"},
        CorruptCase{"KeyWithControlCharacters",
                    "{\"format\":\"player-prefs\",\"version\":1,\"values\":{\"a\\n\\u001b[2Jb\":{\"int\":\"3\"}}}"},
        CorruptCase{"NestedTooDeep", R"({"format":"player-prefs","version":1,"values":{"a":{"text":)" +
                                         std::string(100000, '[') + std::string(100000, ']') + "}}}"},
        CorruptCase{"MoreKeysThanTheCap", kThreeKeys, /*maxKeys=*/2},
        CorruptCase{"LargerThanTheCap", kThreeKeys, 0, /*maxFileBytes=*/kThreeKeys.size() - 1},
        CorruptCase{"OtherFormat", R"({"format":"other-prefs","version":1,"values":{"score":{"int":3}}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerPrefsCorrupt, AStoreAtItsCapsStillOpens) {
    MemoryFileSystem fs;
    fs.Put(kStore, kThreeKeys);
    engine::PlayerPrefsSettings settings = Settings();
    settings.maxKeys = 3;
    settings.maxFileBytes = kThreeKeys.size();
    engine::PlayerPrefs prefs(settings, fs);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetString("c"), "x");
}

// The game names its store's tag: a store keeps reading under it, and under any other it is not this store.
TEST(PlayerPrefsFormat, TheTagIsTheSettingsOwn) {
    LogCapture log;
    MemoryFileSystem fs;
    auto tagged = Settings();
    tagged.format = "game-prefs";
    {
        engine::PlayerPrefs prefs(tagged, fs);
        prefs.SetInt("score", 3);
        ASSERT_TRUE(prefs.Save());
    }
    EXPECT_EQ(fs.Contents(kStore).value_or("").rfind(R"({"format":"game-prefs",)", 0), 0u)
        << fs.Contents(kStore).value_or("");
    EXPECT_EQ(engine::PlayerPrefs(tagged, fs).GetInt("score"), 3);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(engine::PlayerPrefs(Settings(), fs).GetInt("score"), 0);
    EXPECT_EQ(log.errors.size(), 1u);
}

// When the unreadable file cannot be moved (or not even read), the store
// keeps changes in memory and refuses to write over it.
TEST(PlayerPrefsCorrupt, AFileThatCannotBeMovedAsideIsNeverOverwritten) {
    struct Case {
        const char* name;
        Op failing;
    };
    for (const Case c : {Case{"rename fails", Op::Rename}, Case{"read fails", Op::ReadFile}}) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        MemoryFileSystem fs;
        fs.Put(kStore, "{not json");
        fs.Arm(c.failing, Fault::Fail);

        engine::PlayerPrefs prefs(Settings(), fs);
        EXPECT_FALSE(log.errors.empty());
        prefs.SetInt("score", 5);
        EXPECT_EQ(prefs.GetInt("score"), 5);
        EXPECT_FALSE(prefs.Save());
        EXPECT_FALSE(prefs.Flush());
        EXPECT_FALSE(prefs.LastError().empty());
        EXPECT_EQ(fs.Contents(kStore), "{not json");
        EXPECT_EQ(fs.Count(Op::WriteFile), 0);
    }
}

// ---------------------------------------------------------------------------
// Debounced flush

TEST(PlayerPrefsDebounce, WritesOnceAnIntervalAfterTheFirstUnsavedChange) {
    MemoryFileSystem fs;
    engine::PlayerPrefs prefs(Settings(), fs);  // interval 1 s

    prefs.Update(0.0);
    EXPECT_EQ(fs.Count(Op::WriteFile), 0) << "a clean store is never written";

    prefs.SetInt("a", 1);
    prefs.Update(10.0);  // first frame that sees the change
    prefs.SetInt("a", 2);
    prefs.Update(10.5);
    prefs.SetInt("a", 3);
    prefs.Update(10.99);
    EXPECT_EQ(fs.Count(Op::WriteFile), 0);
    prefs.Update(11.0);
    EXPECT_TRUE(prefs.WaitForWrites());
    EXPECT_EQ(fs.Count(Op::WriteFile), 1) << "a burst of changes costs one write";
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(engine::PlayerPrefs(Settings(), fs).GetInt("a"), 3);

    prefs.Update(20.0);
    EXPECT_EQ(fs.Count(Op::WriteFile), 1);

    // A change every frame still reaches the disk about once a second: the
    // wait runs from the first unsaved change, so steady changes cannot
    // postpone the write for ever.
    const int writesBefore = fs.Count(Op::WriteFile);
    for (int frame = 0; frame < 240; ++frame) {
        prefs.SetInt("a", frame);
        prefs.Update(30.0 + frame / 60.0);
    }
    EXPECT_TRUE(prefs.WaitForWrites());
    EXPECT_EQ(fs.Count(Op::WriteFile) - writesBefore, 3);
}

TEST(PlayerPrefsDebounce, FlushWritesAtOnceAndAFailedWriteWaitsAnotherInterval) {
    LogCapture log;
    MemoryFileSystem fs;
    engine::PlayerPrefs prefs(Settings(), fs);

    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(fs.Count(Op::WriteFile), 0) << "nothing to flush";
    prefs.SetFloat("volume", 0.5f);
    EXPECT_TRUE(prefs.Flush());  // handed over at once, without waiting for the interval
    EXPECT_TRUE(prefs.WaitForWrites());
    EXPECT_EQ(fs.Count(Op::WriteFile), 1);

    prefs.SetFloat("volume", 0.25f);
    prefs.Update(0.0);
    fs.Arm(Op::Rename, Fault::Fail);
    prefs.Update(1.0);
    EXPECT_FALSE(prefs.WaitForWrites());
    EXPECT_EQ(fs.Count(Op::WriteFile), 2);
    EXPECT_TRUE(prefs.IsDirty());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_FALSE(prefs.LastError().empty());
    prefs.Update(1.5);
    EXPECT_EQ(fs.Count(Op::WriteFile), 2) << "no retry every frame";
    prefs.Update(2.0);
    EXPECT_TRUE(prefs.WaitForWrites());
    EXPECT_EQ(fs.Count(Op::WriteFile), 3);
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(engine::PlayerPrefs(Settings(), fs).GetFloat("volume"), 0.25f);
}

// ---------------------------------------------------------------------------
// The I/O thread: the caller hands over and goes on; never more than one write behind

TEST(PlayerPrefsWriter, AHandoverReturnsWhileTheDiskIsBusyAndAStoreOpenedMeanwhileSparesTheWrite) {
    MemoryFileSystem fs;
    engine::PlayerPrefs prefs(Settings(), fs);
    prefs.SetInt("score", 4);
    fs.Hold(Op::SyncFile);
    EXPECT_TRUE(prefs.Flush());
    fs.WaitUntilHeld();  // the write is half-way, its temporary file beside the store
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_TRUE(HasTemporaryFile(fs));
    prefs.Update(100.0);  // a frame while the disk is busy
    {
        // A second store of this process on the same folder: the write in progress is not stale.
        engine::PlayerPrefs other(Settings(), fs);
        EXPECT_TRUE(HasTemporaryFile(fs));
        EXPECT_FALSE(other.HasKey("score"));
    }
    fs.Release();
    EXPECT_TRUE(prefs.WaitForWrites());
    EXPECT_FALSE(HasTemporaryFile(fs));
    EXPECT_EQ(engine::PlayerPrefs(Settings(), fs).GetInt("score"), 4);
}

TEST(PlayerPrefsWriter, TheFirstChangeAfterAHandoverWaitsForThatWrite) {
    MemoryFileSystem fs;
    engine::PlayerPrefs prefs(Settings(), fs);
    for (int drop = 1; drop <= 20; ++drop) {
        prefs.SetInt("board", drop);
        prefs.SetInt("moves", drop);  // the same change: no second wait
        // Whatever the disk holds now is at most one handover behind the values.
        EXPECT_GE(engine::PlayerPrefs(Settings(), fs).GetInt("board"), drop - 1) << "drop " << drop;
        EXPECT_TRUE(prefs.Flush());
    }
    EXPECT_TRUE(prefs.FlushAndWait());
    EXPECT_EQ(engine::PlayerPrefs(Settings(), fs).GetInt("board"), 20);
}

// At pause and quit: a write on its way that fails is tried again, and a store that stays unwritable says so.
TEST(PlayerPrefsWriter, FlushAndWaitRetriesAFailedWriteAndReportsAStoreThatStaysUnwritten) {
    LogCapture log;
    MemoryFileSystem fs;
    engine::PlayerPrefs prefs(Settings(), fs);
    prefs.SetInt("score", 9);
    fs.Arm(Op::Rename, Fault::Fail);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_TRUE(prefs.FlushAndWait());
    EXPECT_EQ(log.errors.size(), 1u) << "the failed try is still logged";
    EXPECT_EQ(engine::PlayerPrefs(Settings(), fs).GetInt("score"), 9);

    prefs.SetInt("score", 10);
    fs.Arm(Op::Rename, Fault::CrashAfter);  // from here every call fails: the disk is gone
    EXPECT_FALSE(prefs.FlushAndWait());
    EXPECT_TRUE(prefs.IsDirty());
    EXPECT_FALSE(prefs.LastError().empty());
}

// ---------------------------------------------------------------------------
// Values

TEST(PlayerPrefsValues, KindsAreKeptApartAndAKeyTakesTheKindLastSet) {
    MemoryFileSystem fs;
    engine::PlayerPrefs prefs(Settings(), fs);
    prefs.SetInt("k", 3);
    EXPECT_EQ(prefs.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("k", "none"), "none");
    prefs.SetString("k", "three");
    EXPECT_EQ(prefs.GetInt("k", -1), -1);
    EXPECT_EQ(prefs.GetString("k"), "three");
    EXPECT_TRUE(prefs.HasKey("k"));
    prefs.DeleteKey("k");
    EXPECT_FALSE(prefs.HasKey("k"));
    prefs.SetInt("a", 1);
    prefs.SetFloat("b", 1.0f);
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("a") || prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_FALSE(engine::PlayerPrefs(Settings(), fs).HasKey("a"));
}

TEST(PlayerPrefsValues, TextsTheFileCannotHoldAreRefusedAndTheRestStillSaves) {
    LogCapture log;
    MemoryFileSystem fs;
    engine::PlayerPrefs prefs(Settings(), fs);
    prefs.SetString("name", "ok");
    prefs.SetString("name", "bad\xff");
    prefs.SetInt("bad\xfe", 1);
    EXPECT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(prefs.GetString("name"), "ok");
    EXPECT_TRUE(prefs.Save());
}

// ---------------------------------------------------------------------------
// The real file system, in a temporary folder

class PlayerPrefsRealFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorel-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        folder_ = root_ / "data";  // not there yet: the store makes it
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path root_;
    std::filesystem::path folder_;
};

TEST_F(PlayerPrefsRealFolder, ValuesSurviveReopeningAndAStaleTemporaryFileIsRemoved) {
    {
        engine::PlayerPrefs prefs(Settings(folder_.string()));
        prefs.SetInt("min", std::numeric_limits<int>::min());
        prefs.SetFloat("tenth", 0.1f);
        prefs.SetFloat("nan", std::nanf(""));
        prefs.SetFloat("inf", -std::numeric_limits<float>::infinity());
        prefs.SetString("name", "Zoë \"the\" \\ merger\n");
        prefs.SetString("empty", "");
        ASSERT_TRUE(prefs.Flush());
    }
    const auto temp = folder_ / "prefs.json.tmp";
    std::ofstream(temp) << "{\"half a wr";
    ASSERT_TRUE(std::filesystem::exists(temp));

    engine::PlayerPrefs prefs(Settings(folder_.string()));
    EXPECT_FALSE(std::filesystem::exists(temp));
    EXPECT_EQ(prefs.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.GetFloat("tenth"), 0.1f);
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
    EXPECT_EQ(prefs.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs.GetString("name"), "Zoë \"the\" \\ merger\n");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(std::filesystem::status(prefs.FilePath()).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);
}

// Each write has a temporary file of its own; at start only those whose writer is gone are removed: a
// second process writing the same store must not lose its write half-way.
TEST_F(PlayerPrefsRealFolder, OnlyTemporaryFilesOfProcessesThatAreGoneAreRemoved) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);  // its pid now names no process

    std::filesystem::create_directories(folder_);
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {"prefs.json.tmp-" + std::to_string(child) + "-a1B2c3", true},       // its writer is gone
        {"prefs.json.tmp-" + std::to_string(::getpid()) + "-a1B2c3", true},  // this process is not writing
        {"prefs.json.tmp", true},                                            // the one name of earlier versions
        {"prefs.json.tmp-1-a1B2c3", false},                                  // pid 1 always lives
        {"prefs.json.tmp-x-a1B2c3", false},                                  // not a name the store gives
        {"other.json.tmp-" + std::to_string(child) + "-a1B2c3", false},      // another store's
    };
    for (const Case& c : cases) std::ofstream(folder_ / c.name) << "{\"half a wr";

    engine::PlayerPrefs prefs(Settings(folder_.string()));
    for (const Case& c : cases) EXPECT_EQ(std::filesystem::exists(folder_ / c.name), !c.removed) << c.name;

    // Its own writes leave no temporary file behind.
    prefs.SetInt("score", 1);
    ASSERT_TRUE(prefs.Save());
    int temporary = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        temporary += entry.path().filename().string().starts_with("prefs.json.tmp-" + std::to_string(::getpid()));
    }
    EXPECT_EQ(temporary, 0);
}

// A store that names a FIFO (or a device) is reported as unreadable at once, neither waited on nor
// read for ever, and nothing is written in its place.
TEST_F(PlayerPrefsRealFolder, AStoreThatIsNoRegularFileIsReportedAndNeverWaitedOn) {
    std::filesystem::create_directories(folder_);
    ASSERT_EQ(::mkfifo((folder_ / "prefs.json").c_str(), 0600), 0);
    LogCapture log;
    engine::PlayerPrefs prefs(Settings(folder_.string()));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("not a regular file"), std::string::npos) << log.errors[0];
    prefs.SetInt("score", 5);
    EXPECT_EQ(prefs.GetInt("score"), 5);
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(std::filesystem::is_fifo(folder_ / "prefs.json"));
}

TEST_F(PlayerPrefsRealFolder, ACorruptFileIsMovedAsideBesideTheNewStore) {
    LogCapture log;
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "prefs.json") << "garbage";
    {
        engine::PlayerPrefs prefs(Settings(folder_.string()));
        prefs.SetInt("score", 1);
        ASSERT_TRUE(prefs.Save());
    }
    ASSERT_EQ(log.errors.size(), 1u);
    int moved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
        if (entry.path().filename().string().rfind("prefs.json.corrupt-", 0) != 0) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str(), "garbage");
        ++moved;
    }
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(engine::PlayerPrefs(Settings(folder_.string())).GetInt("score"), 1);
}

}  // namespace
