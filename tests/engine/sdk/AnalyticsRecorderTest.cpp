/*
 * Checks that tracked events go out as JSON lines in analytics.jsonl and are also held in memory,
 * within a limit. The tests that touch the disk give the recorder a temporary folder, track
 * events, then compare what ReadLines finds in the file or what Events() holds with what went in.
 * The folder is declared before the recorder, so it outlives the recorder that writes into it.
 * LogCapture takes over the process-wide log for tests about messages, and has to exist before the
 * recorder so that anything logged during construction is caught too.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/sdk/AnalyticsRecorder.hpp"
#include "support/TempFolder.hpp"

namespace engine {
namespace {

using testing_files::TempFolder;

// Splits only at \n, so an unescaped line break inside a record would show up as an extra line and
// upset the counts below. Binary mode keeps any \r in the text. A file that cannot be opened gives
// an empty list, which the size checks catch.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Serves as both input and expected value. Its keys are not in alphabetical order, so a writer
// that sorted them would fail the exact text comparison.
const AnalyticsEvent kLevelEnd{"custom_level_end",
                               {{"type", std::string("Fail")},
                                {"game_mode", std::string("Classic")},
                                {"score", std::int64_t{120}},
                                {"duration", std::int64_t{45}},
                                {"attempt", std::int64_t{3}}}};

TEST(AnalyticsRecorder, WritesOneObjectPerLineWithParametersInOrderAndKeepsThemInMemory) {
    TempFolder folder;
    AnalyticsRecorder recorder(folder.Path());
    recorder.TrackEvent(kLevelEnd.Name, kLevelEnd.Parameters);
    recorder.TrackEvent("log_progress", {});

    // Flushed per line: readable while the recorder is still open.
    const auto lines = ReadLines(folder.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"name":"custom_level_end","parameters":{"type":"Fail","game_mode":"Classic","score":120,)"
                        R"("duration":45,"attempt":3}})");
    EXPECT_EQ(lines[1], R"({"name":"log_progress","parameters":{}})");
    EXPECT_EQ(recorder.FilePath(), folder.Path() / "analytics.jsonl");
    ASSERT_EQ(recorder.Events().size(), 2u);
    EXPECT_EQ(recorder.Events()[0], kLevelEnd);
}

TEST(AnalyticsRecorder, EscapesTextsSoEveryLineStaysOneValidObject) {
    struct Case {
        std::string value;
        std::string expectedParsed;
    };
    // The case with a NUL needs its explicit length of 8: built from the bare literal, the string
    // would end after "nul" and the case would test nothing special.
    const std::vector<Case> cases = {
        {"say \"hi\"", "say \"hi\""},
        {"two\nlines\r\tand \\ slash", "two\nlines\r\tand \\ slash"},
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
        {"caf\xC3\xA9 \xF0\x9F\x8D\x89", "caf\xC3\xA9 \xF0\x9F\x8D\x89"},
        // Not UTF-8: the bad byte is replaced rather than tearing the line or throwing.
        {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
    };
    TempFolder folder;
    AnalyticsRecorder recorder(folder.Path());
    for (const Case& c : cases) recorder.TrackEvent("button_clicked", {{"button_id", c.value}});

    const auto lines = ReadLines(folder.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        const auto parsed = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(parsed.at("parameters").at("button_id").get<std::string>(), cases[i].expectedParsed);
    }
}

TEST(AnalyticsRecorder, AppendsToTheEventsOfEarlierLaunches) {
    TempFolder folder;
    { AnalyticsRecorder(folder.Path()).TrackEvent("first", {}); }
    // The first recorder was a temporary and is already destroyed here, so the two never have the
    // file open together.
    AnalyticsRecorder second(folder.Path());
    second.TrackEvent("second", {});
    const auto lines = ReadLines(folder.Path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0]).at("name"), "first");
    EXPECT_EQ(nlohmann::json::parse(lines[1]).at("name"), "second");
    // Only the file carries over between recorders; memory starts empty, so "first" is not
    // counted.
    EXPECT_EQ(second.Events().size(), 1u);
}

TEST(AnalyticsRecorder, MemoryKeepsTheMostRecentEventsAndTheFileKeepsThemAll) {
    TempFolder folder;
    AnalyticsRecorder recorder(folder.Path());
    // Five more than memory holds: events 0 to 4 are pushed out, the oldest left is number 5 and
    // the newest is total - 1.
    const std::size_t total = AnalyticsRecorder::kEventLimit + 5;
    for (std::size_t i = 0; i < total; ++i) recorder.TrackEvent("e", {{"n", static_cast<std::int64_t>(i)}});

    ASSERT_EQ(recorder.Events().size(), AnalyticsRecorder::kEventLimit);
    EXPECT_EQ(recorder.Events().front().Parameters[0].Value,
              (std::variant<std::int64_t, std::string>{std::int64_t{5}}));
    EXPECT_EQ(recorder.Events().back().Parameters[0].Value,
              (std::variant<std::int64_t, std::string>{static_cast<std::int64_t>(total - 1)}));
    EXPECT_EQ(ReadLines(folder.Path() / "analytics.jsonl").size(), total);
}

TEST(AnalyticsRecorder, ARepeatedNameKeepsItsPlaceAndTakesTheLastValue) {
    // The second "a" overwrites 1 with "x", changing even the type, yet stays ahead of "b" because
    // the key was first seen there.
    const std::string line =
        AnalyticsRecorder::ToJsonLine({"e", {{"a", std::int64_t{1}}, {"b", std::int64_t{2}}, {"a", std::string("x")}}});
    EXPECT_EQ(line, R"({"name":"e","parameters":{"a":"x","b":2}})");
}

// Collects log messages for as long as it lives. The level drops to Debug so that quieter messages
// are seen as well. The sink captures this, so the destructor must remove it before lines goes
// away; it then restores the earlier level, though not an earlier sink.
struct LogCapture {
    LogCapture() : previous(Log::GetLevel()) {
        Log::SetLevel(LogLevel::Debug);
        Log::SetSink([this](LogLevel level, std::string_view message) {
            lines.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() {
        Log::SetSink(nullptr);
        Log::SetLevel(previous);
    }
    LogLevel previous;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST(AnalyticsRecorder, NeverLogsParameterValues) {
    TempFolder folder;
    LogCapture log;
    AnalyticsRecorder recorder(folder.Path());
    recorder.TrackEvent("player_named", {{"name", std::string("SecretPlayerName")}});
    for (const auto& [level, message] : log.lines) {
        EXPECT_EQ(message.find("SecretPlayerName"), std::string::npos) << message;
        // Stricter than the test's name: tracking must not produce any Info message, whatever its
        // text.
        EXPECT_NE(level, LogLevel::Info) << message;
    }
}

TEST(AnalyticsRecorder, AFolderThatCannotBeWrittenKeepsEventsInMemoryAndWarnsOnce) {
    TempFolder folder;
    // A plain file where the folder should be: nothing can be made below it.
    const auto blocked = folder.Path() / "blocked";
    // The temporary stream closes at the end of this statement, so the file exists before the
    // recorder tries to use its path as a folder.
    std::ofstream(blocked) << "x";
    LogCapture log;
    AnalyticsRecorder recorder(blocked);
    recorder.TrackEvent("a", {{"v", std::int64_t{1}}});
    recorder.TrackEvent("b", {});
    EXPECT_EQ(recorder.Events().size(), 2u);
    int warnings = 0;
    // Each comparison adds 0 or 1. Two events were tracked, so a warning per failed write would
    // give at least 2.
    for (const auto& entry : log.lines) warnings += entry.first == LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace engine
