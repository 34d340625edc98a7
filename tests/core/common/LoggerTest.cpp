/*
 * Checks how log calls pass through a level threshold to the engine log and, separately, to a
 * hook. One test covers a LogChannel that the caller owns; the others cover VorelLog and Logger,
 * which keep a level for the whole process and a hook each. A capture object stands in as the
 * engine's sink, so expected lines can be compared with their engine level and prefix.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/common/LogChannel.hpp"
#include "core/common/Logger.hpp"
#include "core/common/VorelLog.hpp"
#include "engine/core/Log.hpp"

namespace {

using vorel::LogChannel;
using vorel::LogChannelLevel;

// Captures what reaches the engine's log.
class EngineLogCapture {
public:
    EngineLogCapture() {
        previous_ = engine::Log::GetLevel();
        // The engine's own threshold is opened fully, so that a missing line can only be due to
        // the logger under test.
        engine::Log::SetLevel(engine::LogLevel::Debug);
        engine::Log::SetStderr(false);
        // The sink holds this object's address, so the capture must stay where it was built until
        // its destructor removes the sink.
        engine::Log::SetSink(
            [this](engine::LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    }
    ~EngineLogCapture() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
        engine::Log::SetLevel(previous_);
    }
    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    engine::LogLevel previous_;
};

// The level filters what goes to the engine log: ERROR passes errors only, WARNING adds warnings,
// and DEBUG and NONE pass all three calls. NONE therefore means no filtering, not silence. The
// hook gets the raw tag and message at any of these levels.
TEST(LogChannel, LevelIsAThresholdAndTheHookSeesEveryLine) {
    struct Case {
        LogChannelLevel level;
        bool debugWritten, warningWritten;
    };
    const Case cases[] = {
        {LogChannelLevel::ERROR, false, false},
        {LogChannelLevel::WARNING, false, true},
        {LogChannelLevel::DEBUG, true, true},
        {LogChannelLevel::NONE, true, true},
    };
    for (const auto& c : cases) {
        // A new capture for each case starts with no lines and puts the engine log back when the
        // case ends.
        EngineLogCapture capture;
        std::vector<std::string> hooked;
        LogChannel::Hook hook = [&](std::string_view tag, std::string_view msg) {
            hooked.push_back(std::string(tag) + "|" + std::string(msg));
        };
        LogChannel channel("Vorel");
        channel.SetLevel(c.level);
        channel.Log("T", "d", hook);
        channel.LogW("T", "w", hook);
        channel.LogE("T", "e", hook);
        EXPECT_EQ(hooked, (std::vector<std::string>{"T|d", "T|w", "T|e"}));
        std::vector<std::pair<engine::LogLevel, std::string>> expected;
        // Log writes at the engine's Info level, although the channel calls that threshold DEBUG.
        if (c.debugWritten) expected.emplace_back(engine::LogLevel::Info, "[Vorel/T]: d");
        if (c.warningWritten) expected.emplace_back(engine::LogLevel::Warning, "[Vorel/T]: w");
        expected.emplace_back(engine::LogLevel::Error, "[Vorel/T]: e");
        EXPECT_EQ(capture.lines, expected) << static_cast<int>(c.level);
    }
}

// One test for the process-wide level: it starts at ERROR and every
// SetLogLevel call, whatever its argument, opens it to NONE.
TEST(StaticLoggers, StartAtErrorAndSetLogLevelAlwaysSetsNone) {
    EngineLogCapture capture;
    // Holds only while nothing in the process has called SetLogLevel. This test leaves both
    // loggers at NONE, so a second test of the starting level would depend on the order of
    // running.
    EXPECT_EQ(vorel::VorelLog::GetLogLevel(), vorel::VorelLogLevel::ERROR);
    EXPECT_EQ(vorel::Logger::GetLogLevel(), vorel::LogLevel::ERROR);
    vorel::VorelLog::Log("A", "hidden");
    vorel::Logger::LogW("B", "hidden");
    vorel::Logger::LogE("B", "shown");
    // Two of the three calls lie below ERROR and are dropped, so the one line left must be the
    // error.
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0].second, "[QMT/B]: shown");

    // Even the level already in force, ERROR, moves the logger to NONE.
    vorel::VorelLog::SetLogLevel(vorel::VorelLogLevel::ERROR);
    vorel::Logger::SetLogLevel(vorel::LogLevel::WARNING);
    EXPECT_EQ(vorel::VorelLog::GetLogLevel(), vorel::VorelLogLevel::NONE);
    EXPECT_EQ(vorel::Logger::GetLogLevel(), vorel::LogLevel::NONE);
    capture.lines.clear();
    vorel::VorelLog::Log("A", "debug");
    vorel::Logger::Log("B", "debug");
    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_EQ(capture.lines[0], std::make_pair(engine::LogLevel::Info, std::string("[Vorel/A]: debug")));
    EXPECT_EQ(capture.lines[1], std::make_pair(engine::LogLevel::Info, std::string("[QMT/B]: debug")));
}

TEST(StaticLoggers, FormatAndHook) {
    EXPECT_EQ(vorel::VorelLog::Format("ExponentialBackoff", "CallBack Stopped. :: Name= Retry Attempt= 0"),
              "[Vorel/ExponentialBackoff]: CallBack Stopped. :: Name= Retry Attempt= 0");
    EXPECT_EQ(vorel::Logger::Format("Tag", "m"), "[QMT/Tag]: m");
    EngineLogCapture capture;
    std::vector<std::string> seen;
    vorel::Logger::OnLog = [&](std::string_view tag, std::string_view msg) {
        seen.push_back(std::string(tag) + ":" + std::string(msg));
    };
    // Errors pass at ERROR and at NONE alike, so this test does not depend on the level an earlier
    // one left behind.
    vorel::Logger::LogE("X", "y");
    vorel::VorelLog::LogE("Z", "w");  // the other logger's hook is its own
    // The hook refers to the local vector and must be cleared before that goes out of scope.
    vorel::Logger::OnLog = nullptr;
    EXPECT_EQ(seen, std::vector<std::string>{"X:y"});
}

}  // namespace
