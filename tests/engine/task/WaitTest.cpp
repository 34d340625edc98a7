/*
 * Pins down on which frame the scheduler's waits resume. Small coroutines await a delay, a frame
 * point or a condition and write to a shared flag, count or stamp; the test steps a Loop by hand
 * and reads that state between frames. A Loop has to exist before a wait begins, because its
 * constructor installs the current scheduler and its destructor clears it again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/task/TaskTestSupport.hpp"
#include "engine/task/Tasks.hpp"

namespace {

using engine::Clock;
using engine::FramePoint;
using engine::Task;
using tasktest::Loop;

// Counts frames until a delay ends; shared state outlives the routine.
Task<> FinishAfter(double seconds, Clock clock, std::shared_ptr<bool> done) {
    co_await engine::Delay(seconds, clock);
    *done = true;
}

TEST(Delay, EndsOnTheFrameItsClockReachesTheDeadline) {
    Loop loop;
    auto seconds = std::make_shared<bool>(false);
    auto millis = std::make_shared<bool>(false);
    Task<> a = FinishAfter(1.0, Clock::Scaled, seconds);
    // No captures here: parameters are copied into the coroutine frame, whereas captures would
    // live in the lambda temporary, which dies at the end of this statement while the routine is
    // still suspended.
    Task<> b = [](std::shared_ptr<bool> done) -> Task<> {
        co_await engine::Delay(std::chrono::milliseconds(1000));
        *done = true;
    }(millis);
    // 59 frames give 59/60 s, just short of both deadlines; the sixtieth brings the clock to 1 s,
    // up to rounding.
    loop.Frames(59);
    EXPECT_FALSE(*seconds);
    EXPECT_FALSE(*millis);
    loop.Frame();
    EXPECT_TRUE(*seconds);
    EXPECT_TRUE(*millis);
    EXPECT_EQ(loop.scheduler.WaitingCount(), 0u);
}

TEST(Delay, ScaledStandsStillAtTimeScaleZeroWhileUnscaledAndRealtimeRunOn) {
    Loop loop;
    auto scaled = std::make_shared<bool>(false);
    auto unscaled = std::make_shared<bool>(false);
    auto realtime = std::make_shared<bool>(false);
    Task<> a = FinishAfter(0.5, Clock::Scaled, scaled);
    Task<> b = FinishAfter(0.5, Clock::Unscaled, unscaled);
    Task<> c = FinishAfter(0.5, Clock::Realtime, realtime);
    loop.timeScale = 0.0;
    loop.Frames(600);  // ten seconds
    EXPECT_FALSE(*scaled);
    EXPECT_TRUE(*unscaled);
    EXPECT_TRUE(*realtime);
    loop.timeScale = 1.0;
    // Scaled time gained nothing during the 600 frames, so the whole half second is still owed: 30
    // frames of 1/60 s.
    loop.Frames(30);
    EXPECT_TRUE(*scaled);
}

TEST(Delay, ZeroStillWaitsForTheNextRunOfItsPoint) {
    Loop loop;
    auto done = std::make_shared<bool>(false);
    Task<> t = FinishAfter(0.0, Clock::Scaled, done);
    EXPECT_FALSE(*done);
    loop.Frame();
    EXPECT_TRUE(*done);
}

// Records the frame and point at which each wait ended.
struct Stamp {
    std::int64_t frame = -1;
};

Task<> StampAfter(Task<> wait, std::shared_ptr<Stamp> stamp) {
    co_await std::move(wait);
    stamp->frame = engine::Scheduler::RequireCurrent().Now().FrameCount;
}

TEST(FrameWaits, YieldMayEndThisFrameNextFrameNeverDoes) {
    Loop loop;
    loop.Frame();  // frame 1 is over; now between frames, as during EndOfFrame of frame 1
    auto yielded = std::make_shared<Stamp>();
    auto next = std::make_shared<Stamp>();
    auto late = std::make_shared<Stamp>();
    auto three = std::make_shared<Stamp>();
    // Started from inside frame 2's FixedUpdate point: Yield(Update) ends at frame 2's
    // Update, NextFrame() at frame 3's.
    ++loop.time.FrameCount;
    // Moves the clock to frame 2 without running a point, so the waits below begin with its later
    // points still to come.
    loop.scheduler.SetTime(loop.time);
    Task<> a = StampAfter(engine::Yield(FramePoint::Update), yielded);
    Task<> b = StampAfter(engine::NextFrame(), next);
    Task<> c = StampAfter(engine::Yield(FramePoint::LateUpdate), late);
    Task<> d = StampAfter(engine::DelayFrame(3), three);
    for (auto point : {FramePoint::Update, FramePoint::LateUpdate, FramePoint::EndOfFrame}) loop.scheduler.Run(point);
    EXPECT_EQ(yielded->frame, 2);
    EXPECT_EQ(late->frame, 2);
    EXPECT_EQ(next->frame, -1);
    // Runs frames 3, 4 and 5. DelayFrame(3) was begun in frame 2, so it ends at 2 + 3 = 5.
    loop.Frames(3);
    EXPECT_EQ(next->frame, 3);
    EXPECT_EQ(three->frame, 5);
}

TEST(FrameWaits, AWaitBegunWhileItsPointRunsWaitsForTheNextRun) {
    Loop loop;
    auto count = std::make_shared<int>(0);
    Task<> t = [](std::shared_ptr<int> n) -> Task<> {
        for (;;) {
            // From the second pass on, this wait begins while Update is running. Were the same run
            // to serve it, the loop would spin inside one frame and the count would pass 10.
            co_await engine::Yield(FramePoint::Update);
            ++*n;
        }
    }(count);
    loop.Frames(10);
    EXPECT_EQ(*count, 10);
}

TEST(WaitUntil, ChecksAtOnceThenAtEachRunOfItsPoint) {
    Loop loop;
    auto flag = std::make_shared<bool>(true);
    Task<> atOnce = engine::WaitUntil([flag] { return *flag; });
    EXPECT_TRUE(atOnce.IsDone());

    *flag = false;
    Task<> until = engine::WaitUntil([flag] { return *flag; });
    Task<> whileFalse = engine::WaitWhile([flag] { return !*flag; }, FramePoint::EndOfFrame);
    loop.Frames(5);
    EXPECT_FALSE(until.IsDone());
    EXPECT_FALSE(whileFalse.IsDone());
    *flag = true;
    loop.Frame();
    EXPECT_TRUE(until.IsSucceeded());
    EXPECT_TRUE(whileFalse.IsSucceeded());
}

TEST(Waits, WithoutASchedulerFailLoudly) {
    // No Loop exists in this test, so there is no current scheduler. The error is kept in the task
    // and comes out of Result().
    Task<> t = engine::Delay(1.0);
    ASSERT_TRUE(t.IsFaulted());
    EXPECT_THROW(t.Result(), std::logic_error);
}

}  // namespace
