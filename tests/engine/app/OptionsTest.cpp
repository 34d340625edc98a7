/*
 * Covers what is settled before a game starts: the command line, the choice of data folder, and
 * the seeded random numbers. Parsing yields either filled options or an error text, so most tests
 * are tables of arguments with the outcome expected for each. The folder tests change environment
 * variables through a guard that puts the old values back, because those variables belong to the
 * whole process. The random tests check the bounds of each kind of draw and that equal seeds give
 * equal sequences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/CommandLine.hpp"
#include "engine/app/DataFolder.hpp"
#include "engine/app/Random.hpp"

namespace {

using engine::CommandLine;

// The defaults mean that an option was not given, so a row names only what it sets, and a refused
// row needs just its arguments and false.
struct ParseCase {
    std::vector<std::string> args;
    bool ok;
    bool headless = false;
    std::optional<std::string> dataDir = {};
    std::optional<std::uint64_t> seed = {};
    std::optional<std::int64_t> frames = {};
    std::optional<std::string> screenshot = {};
};

TEST(CommandLine, ParsesTheTable) {
    // The seed rows sit on both sides of the 64-bit limit: 18446744073709551615 is the largest
    // accepted value and one more is refused. Frames start at 1. Switches such as --headless take
    // no value, and a stray word without dashes is an error.
    const std::vector<ParseCase> cases = {
        {{}, true},
        {{"--headless"}, true, true},
        {{"--headless", "--data-dir", "/tmp/d", "--seed", "7", "--frames", "120", "--screenshot", "out.png"},
         true,
         true,
         "/tmp/d",
         7,
         120,
         "out.png"},
        {{"--seed=18446744073709551615", "--data-dir=/a b"}, true, false, "/a b", 18446744073709551615ULL},
        {{"--frames=1"}, true, false, {}, {}, 1},
        {{"--seed"}, false},
        {{"--seed", "-1"}, false},
        {{"--seed", "12x"}, false},
        {{"--seed", "18446744073709551616"}, false},
        {{"--frames", "0"}, false},
        {{"--frames", "-5"}, false},
        {{"--data-dir"}, false},
        {{"--data-dir="}, false},
        {{"--headless=yes"}, false},
        {{"--debug-console", "--headless"}, true, true},
        {{"--debug-console=yes"}, false},
        {{"--fullscreen"}, false},
        {{"stray"}, false},
    };
    for (const ParseCase& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        const auto result = CommandLine::Parse(c.args);
        EXPECT_EQ(result.Ok(), c.ok) << line << ": " << result.Error;
        // Options are compared only where the parse was meant to succeed and did; a wrong outcome
        // has already been reported above.
        if (!c.ok || !result.Ok()) continue;
        EXPECT_EQ(result.Options.Headless, c.headless) << line;
        EXPECT_EQ(result.Options.DataDir, c.dataDir) << line;
        EXPECT_EQ(result.Options.Seed, c.seed) << line;
        EXPECT_EQ(result.Options.Frames, c.frames) << line;
        EXPECT_EQ(result.Options.ScreenshotPath, c.screenshot) << line;
        // The table has no column for this switch, so the expected value is read off the arguments
        // themselves.
        const bool console = std::find(c.args.begin(), c.args.end(), "--debug-console") != c.args.end();
        EXPECT_EQ(result.Options.DebugConsole, console) << line;
    }
    // The first entry is the program's name. It is part of the count of 4 but must not be parsed,
    // or it would be refused as a stray word.
    const char* argv[] = {"vorel-merge", "--headless", "--frames", "3"};
    const auto fromMain = CommandLine::Parse(4, argv);
    ASSERT_TRUE(fromMain.Ok());
    EXPECT_TRUE(fromMain.Options.Headless);
    EXPECT_EQ(fromMain.Options.Frames, 3);
}

TEST(CommandLine, AdModeAndNowTakeOnlyWhatTheyCanUse) {
    struct Case {
        std::vector<std::string> args;
        std::optional<engine::AdMode> ads;
        std::optional<std::string> nowUtc;  // the moment --now names, as UTC text
        std::chrono::minutes offset{0};
    };
    // A written offset is subtracted to get UTC: 09:30 at +02:00 is 07:30Z with 120 minutes kept,
    // and 00:15 at -05:30 is 05:45Z with -330 minutes.
    const std::vector<Case> good = {
        {{"--ad-mode", "fill"}, engine::AdMode::Fill, {}},
        {{"--ad-mode=nofill"}, engine::AdMode::NoFill, {}},
        {{"--ad-mode", "fail"}, engine::AdMode::Fail, {}},
        {{"--ad-mode", "timeout"}, engine::AdMode::Timeout, {}},
        {{"--ad-mode", "late"}, engine::AdMode::Late, {}},
        {{"--now", "2025-03-01T09:30:00Z"}, {}, "2025-03-01T09:30:00Z"},
        {{"--now=2025-03-01T09:30:00+02:00"}, {}, "2025-03-01T07:30:00Z", std::chrono::minutes{120}},
        {{"--now", "2025-03-01T00:15:00-05:30"}, {}, "2025-03-01T05:45:00Z", std::chrono::minutes{-330}},
        {{"--now", "2025-03-01T09:30:00"}, {}, "2025-03-01T09:30:00Z"},  // no zone: UTC
        {{"--now", "1970-01-01T00:00:00Z"}, {}, "1970-01-01T00:00:00Z"},
    };
    for (const Case& c : good) {
        SCOPED_TRACE(c.args.back());
        const auto result = CommandLine::Parse(c.args);
        ASSERT_TRUE(result.Ok()) << result.Error;
        EXPECT_EQ(result.Options.Ads, c.ads);
        ASSERT_EQ(result.Options.Now.has_value(), c.nowUtc.has_value());
        if (!c.nowUtc) continue;
        EXPECT_EQ(engine::DateTime::FromUtc(result.Options.Now->ToUtc()).ToIsoText(), *c.nowUtc);
        // The offset is read only for a local time; other kinds count as zero, which matches the
        // default of the rows that leave it out.
        EXPECT_EQ(result.Options.Now->kind == engine::DateTimeKind::Local ? result.Options.Now->offset
                                                                          : std::chrono::minutes{0},
                  c.offset);
    }
    // Mode names are case-sensitive, the 30th of February is refused rather than rolled over into
    // March, and the first 1969 moment lies just one second before the earliest one accepted.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--ad-mode"},
             {"--ad-mode", "Fill"},
             {"--ad-mode", "none"},
             {"--now"},
             {"--now", "tomorrow"},
             {"--now", "2025-02-30T00:00:00Z"},
             {"--now", "1969-12-31T23:59:59Z"},  // before the clock's range
             {"--now", "2200-01-01T00:00:00Z"},  // beyond what the system clock holds safely
         }) {
        SCOPED_TRACE(bad.back());
        EXPECT_FALSE(CommandLine::Parse(bad).Ok());
    }
    EXPECT_EQ(engine::ToString(engine::AdMode::Timeout), "timeout");
}

TEST(CommandLine, PressesKeepTheirOrderAndNeedANameAndAFrameFromOne) {
    using engine::PressRequest;
    // The last @ separates the name from the frame: Mail@Box@3 is the name Mail@Box at frame 3.
    // The repeated PlayButton must stay as an entry of its own.
    const auto result = CommandLine::Parse(
        {"--press", "PlayButton", "--press=PauseButton@120", "--press", "Mail@Box@3", "--press", "PlayButton"});
    ASSERT_TRUE(result.Ok()) << result.Error;
    EXPECT_EQ(
        result.Options.Presses,
        (std::vector<PressRequest>{{"PlayButton", {}}, {"PauseButton", 120}, {"Mail@Box", 3}, {"PlayButton", {}}}));
    EXPECT_EQ(result.Options.Presses[1].Text(), "PauseButton@120");
    EXPECT_TRUE(CommandLine::Parse({}).Options.Presses.empty());

    // Once an @ is present, a frame number has to follow the last one. Mail@Box therefore fails,
    // with Box taken as the frame.
    for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
             {"--press"},
             {"--press", ""},
             {"--press="},
             {"--press", "A@x"},
             {"--press", "A@"},
             {"--press", "@5"},
             {"--press", "A@0"},
             {"--press", "A@-1"},
             {"--press", "A@5x"},
             {"--press", "Mail@Box"},
         }) {
        SCOPED_TRACE(bad.back());
        const auto parsed = CommandLine::Parse(bad);
        EXPECT_FALSE(parsed.Ok());
        EXPECT_NE(parsed.Error.find("--press"), std::string::npos) << parsed.Error;
    }
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Copies the old value into a string before changing the variable, as the pointer from getenv
    // may not survive setenv. A null value removes the variable. Only the name's pointer is kept,
    // so it must outlive the object; the tests pass literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty old_ means that the variable did not exist, which is different from existing
        // with an empty text.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataFolder, OverrideThenXdgThenHome) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
        // A given path is used as it stands, with no game name appended, so the missing name on
        // the next line does no harm.
        EXPECT_EQ(engine::DataFolder::Resolve(std::string("/given"), "some-game"), "/given");
        EXPECT_EQ(engine::DataFolder::Resolve(std::string("/given"), ""), "/given");
        EXPECT_EQ(engine::DataFolder::Resolve(std::nullopt, "some-game"), "/xdg/some-game");
        // No name from the game: never the bare XDG folder.
        EXPECT_THROW(engine::DataFolder::Resolve(std::nullopt, ""), std::runtime_error);
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/path");  // not absolute: ignored
        EXPECT_EQ(engine::DataFolder::Resolve(std::nullopt, "some-game"), "/home/player/.local/share/some-game");
    }
    // Unset rather than empty; the result has to be the same fallback to HOME as for the relative
    // path.
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(engine::DataFolder::Resolve(std::nullopt, "some-game"), "/home/player/.local/share/some-game");

    // The process id keeps test processes that run side by side out of each other's folders.
    const auto base = std::filesystem::temp_directory_path() / ("vorel-datafolder-" + std::to_string(getpid()));
    // Two missing levels are created in one call.
    const auto made = engine::DataFolder::Prepare((base / "nested" / "data").string(), "");
    EXPECT_TRUE(std::filesystem::is_directory(made));
    std::filesystem::remove_all(base);
}

TEST(Random, IntegerDrawsExcludeTheUpperBoundFloatDrawsStayWithinBoth) {
    engine::Random random(12345);
    // Collects the integers drawn. With five possible values and 10000 draws each must turn up,
    // while the upper bound 3 must not.
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        const int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        const float f = random.Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
        const double u = random.Value();
        ASSERT_GE(u, 0.0);
        ASSERT_LE(u, 1.0);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);
    // With an empty or reversed range there is nothing to choose from, and the lower bound, the
    // first argument, comes back.
    EXPECT_EQ(random.Range(4, 1), 4);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    // The span is 4294967295, about twice what a signed 32-bit integer can hold, so it cannot be
    // worked out in int.
    const int wide = random.Range(INT32_MIN, INT32_MAX);  // a span that does not fit an int
    EXPECT_LT(wide, INT32_MAX);

    engine::Random a(99);
    engine::Random b(99);
    // Compares the raw 64-bit output, so a difference cannot hide behind the rounding of a range.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.NextU64(), b.NextU64());
}

}  // namespace
