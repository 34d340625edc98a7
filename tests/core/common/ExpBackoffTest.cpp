/*
 * Drives a retry timer through virtual time and checks how long each wait lasts, what it logs and
 * which attempt number it leaves behind. Each test gives Init a callback that counts into the
 * fixture, calls Restart, and lets the headless engine run frames until the wait ends. The attempt
 * number picks the next delay, so the tests read it both directly and through the length of the
 * following wait. The fixture hooks the process-wide log and sets the culture, and both are put
 * back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/common/ExpBackoff.hpp"
#include "core/common/VorelLog.hpp"
#include "core/helpers/Culture.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "support/HeadlessEngine.hpp"

namespace {

using vorel::ExpBackoff;

// The headless engine's frames (1/60 s of virtual time); every delay of the
// tables is a whole number of them, so a wait measured in frames is exact.
class ExpBackoffTest : public ::testing::Test {
protected:
    // Half a second of frames, at the given time scale.
    static constexpr double kStep = 0.5;

    void SetUp() override {
        // The log lines contain formatted delays such as 2.5, and a fixed culture keeps the
        // decimal point from depending on the machine.
        vorel::Culture::SetCurrent("en_US");
        engine::Log::SetStderr(false);
        vorel::VorelLog::OnLog = [this](std::string_view tag, std::string_view msg) {
            if (tag == ExpBackoff::TAG) log_.emplace_back(msg);
        };
    }
    void TearDown() override {
        // The hook captures this fixture, so it has to go before the fixture is destroyed.
        vorel::VorelLog::OnLog = nullptr;
        engine::Log::SetStderr(true);
        vorel::Culture::SetCurrent("");
    }

    // The scale applies to this half second only; going back to 1 keeps later steps and
    // measurements at normal speed.
    void Step(double scale = 1.0) {
        headless_.SetTimeScale(scale);
        headless_.RunFor(kStep);
        headless_.SetTimeScale(1.0);
    }

    // Restarts and runs frames until the callback comes; the wait in seconds of
    // game time, counted in whole frames, or -1 when it did not come within the limit.
    double RestartAndMeasure(ExpBackoff& backoff, double limitSeconds = 120) {
        // Comparing with the count before the restart lets one test, or several backoffs in turn,
        // share calls_ without a reset.
        const int before = calls_;
        const double start = headless_.Now();
        auto task = backoff.Restart();
        headless_.RunUntil([&] { return calls_ > before; }, limitSeconds);
        EXPECT_TRUE(task.IsDone());
        const double framesPerSecond = std::round(1.0 / engine::Application::kHeadlessFrameTime);
        // Rounding to whole frames removes the floating-point error of the summed frame times, so
        // callers can compare with ==. A wait of 2.5 s becomes 150 frames, and 150 / 60 is exactly
        // 2.5.
        const double frames = std::round((headless_.Now() - start) * framesPerSecond);
        return calls_ > before ? frames / framesPerSecond : -1;
    }

    vorel::testing::HeadlessEngine headless_;
    std::vector<std::string> log_;
    int calls_ = 0;
};

TEST_F(ExpBackoffTest, WaitsGrowAlongTheDefaultTableThenStayAtTheLast) {
    ExpBackoff backoff;
    backoff.Init([this] { ++calls_; }, "Retry");
    std::vector<double> waits;
    // Nine restarts against seven delays: the last two repeat the final entry, and the attempt
    // number stops at 6, the index of that entry.
    for (int i = 0; i < 9; ++i) waits.push_back(RestartAndMeasure(backoff));
    EXPECT_EQ(waits, (std::vector<double>{1, 2, 5, 10, 25, 45, 60, 60, 60}));
    EXPECT_EQ(backoff.AttemptCount(), 6);
}

TEST_F(ExpBackoffTest, TablesGivenByTheOwner) {
    struct Case {
        std::vector<float> delays;
        std::vector<double> waits;
    };
    const Case cases[] = {
        {{3}, {3, 3, 3}}, {{0.5f, 1.5f}, {0.5, 1.5, 1.5}}, {{}, {1, 2, 5}},  // empty: the default table
    };
    for (const auto& c : cases) {
        ExpBackoff backoff;
        backoff.Init([this] { ++calls_; }, "Retry", c.delays);
        std::vector<double> waits;
        for (std::size_t i = 0; i < c.waits.size(); ++i) waits.push_back(RestartAndMeasure(backoff));
        EXPECT_EQ(waits, c.waits);
    }
}

// Both lines of one wait carry the same attempt number, so the count advances only after the
// callback has been logged. A whole delay prints without decimals.
TEST_F(ExpBackoffTest, LogLinesNameTheCallbackAndTheAttempt) {
    ExpBackoff backoff;
    backoff.Init([this] { ++calls_; }, "Retry", {25, 2.5f});
    RestartAndMeasure(backoff);
    RestartAndMeasure(backoff);
    EXPECT_EQ(log_, (std::vector<std::string>{
                        "CallBack Started. :: Name= Retry Attempt= 0",
                        "CallBack Invoked After 25 Seconds. :: Name= Retry Attempt= 0",
                        "CallBack Started. :: Name= Retry Attempt= 1",
                        "CallBack Invoked After 2.5 Seconds. :: Name= Retry Attempt= 1",
                    }));
}

// Stop first logs the current attempt, 2, and resets the count to 0. The cancelled wait then ends
// as a failed one: it logs attempt 0 and advances the count to 1, so the next restart takes the
// second delay of 2 s.
TEST_F(ExpBackoffTest, StopDuringAWaitCancelsItAndLeavesTheCountAtOne) {
    ExpBackoff backoff;
    backoff.Init([this] { ++calls_; }, "Retry");
    RestartAndMeasure(backoff);  // 1 s
    RestartAndMeasure(backoff);  // 2 s
    auto pending = backoff.Restart();
    Step();
    // Drops the lines of the two finished waits and of the pending start, leaving just what Stop
    // causes.
    log_.clear();
    backoff.Stop();
    EXPECT_TRUE(pending.IsDone());
    EXPECT_TRUE(pending.IsSucceeded());  // nothing reaches the caller
    EXPECT_EQ(log_, (std::vector<std::string>{"CallBack Stopped. :: Name= Retry Attempt= 2",
                                              "CallBack Failed. :: Name= Retry Attempt= 0"}));
    // These 20 s go well past the 5 s that the cancelled wait would have taken.
    for (int i = 0; i < 40; ++i) Step();
    EXPECT_EQ(calls_, 2);
    EXPECT_EQ(backoff.AttemptCount(), 1);
    EXPECT_EQ(RestartAndMeasure(backoff), 2);  // the second delay
}

TEST_F(ExpBackoffTest, StopWithNoWaitResetsToTheFirstDelay) {
    ExpBackoff backoff;
    backoff.Init([this] { ++calls_; }, "Retry");
    RestartAndMeasure(backoff);
    RestartAndMeasure(backoff);
    backoff.Stop();
    EXPECT_EQ(backoff.AttemptCount(), 0);
    EXPECT_EQ(RestartAndMeasure(backoff), 1);
}

// An exception from the callback stays inside the backoff: it becomes a log line, the task still
// finishes, and the next wait is the longer one.
TEST_F(ExpBackoffTest, FailingCallbackIsLoggedAndTheCountAdvances) {
    ExpBackoff backoff;
    backoff.Init(
        [this] {
            // Counted before the throw, because the measurement waits for calls_ to rise.
            ++calls_;
            throw std::runtime_error("network down");
        },
        "Retry");
    EXPECT_EQ(RestartAndMeasure(backoff), 1);
    EXPECT_EQ(log_.back(), "CallBack Failed. :: Name= Retry Attempt= 0");
    EXPECT_EQ(RestartAndMeasure(backoff), 2);
}

TEST_F(ExpBackoffTest, ScaledWaitStandsStillAtTimeScaleZero) {
    ExpBackoff backoff;
    backoff.Init([this] { ++calls_; }, "Retry");
    auto task = backoff.Restart();
    // Ten seconds' worth of frames at scale 0 use up none of the 1 s delay, so the two normal
    // steps below must supply it in full.
    for (int i = 0; i < 20; ++i) Step(0.0);
    EXPECT_EQ(calls_, 0);
    Step();
    Step();
    EXPECT_EQ(calls_, 1);
}

TEST_F(ExpBackoffTest, OverlappingRestartsBothCallBack) {
    ExpBackoff backoff;
    backoff.Init([this] { ++calls_; }, "Retry", {1, 4});
    auto first = backoff.Restart();
    Step();
    auto second = backoff.Restart();  // still at attempt 0: also 1 s
    // The second wait began at 0.5 s and is due at 1.5 s; the steps reach 2.5 s. Had it taken the
    // 4 s delay, only one call would have come by now.
    for (int i = 0; i < 4; ++i) Step();
    EXPECT_EQ(calls_, 2);
    EXPECT_EQ(backoff.AttemptCount(), 1);
}

TEST_F(ExpBackoffTest, DestroyedBackoffNeverCallsBack) {
    std::vector<engine::Task<>> tasks;
    {
        ExpBackoff backoff;
        backoff.Init([this] { ++calls_; }, "Retry");
        auto task = backoff.Restart();
        task.Forget();
    }
    // Five seconds pass, well beyond the 1 s delay that was pending when the backoff was
    // destroyed.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(calls_, 0);
}

}  // namespace
