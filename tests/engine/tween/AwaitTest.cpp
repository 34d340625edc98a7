/*
 * Checks how a coroutine waiting on a tween goes on when that tween completes, is killed, or has
 * its wait cancelled. WaitFor marks stage 1 before the await and 2 after it, so a test can tell a
 * suspended routine from a resumed one. Time moves only through Step, and the stage is read right
 * after the call that should resume the routine.
 */
#include <gtest/gtest.h>

#include "TweenTestKit.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/Tween.hpp"

namespace {

using engine::CancellationToken;
using engine::Task;
using engine::tween::TweenHandle;
using tweentest::TweenFloat;

class AwaitTest : public ::testing::Test, public tweentest::Tweens {};

// Parameters by value: the routine outlives the call that started it.
Task<> WaitFor(TweenHandle tween, int* stage, CancellationToken ct) {
    *stage = 1;
    co_await tween.AwaitCompletion(ct);
    *stage = 2;
}

TEST_F(AwaitTest, ResumesWhenTheTweenCompletes) {
    float v = 0;
    int stage = 0;
    Task<> task = WaitFor(TweenFloat(v, 1, 1), &stage, {});
    EXPECT_EQ(stage, 1);
    Step(0.5f);
    EXPECT_EQ(stage, 1);
    Step(0.5f);
    EXPECT_EQ(stage, 2);
    EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(AwaitTest, ResumesWhenTheTweenIsKilled) {
    float v = 0;
    int stage = 0;
    TweenHandle h = TweenFloat(v, 1, 1).SetId("fade");
    Task<> task = WaitFor(h, &stage, {});
    Step(0.25f);
    manager.Kill("fade");
    EXPECT_EQ(stage, 2);
    // An ended tween's handle is awaited at once.
    int again = 0;
    Task<> late = WaitFor(h, &again, {});
    EXPECT_EQ(again, 2);
}

TEST_F(AwaitTest, CancelledTokenEndsOnlyTheWait) {
    float v = 0;
    int stage = 0;
    engine::CancellationTokenSource cts;
    TweenHandle h = TweenFloat(v, 1, 1);
    Task<> task = WaitFor(h, &stage, cts.Token());
    Step(0.25f);
    // Cancelling resumes the routine within this call; the await does not return normally, so
    // stage stays at 1 and the task ends as canceled.
    cts.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(stage, 1);
    EXPECT_TRUE(h.IsActive());
    Step(1);
    EXPECT_FLOAT_EQ(v, 1);
}

TEST_F(AwaitTest, ARoutineResumedByACompletionMayStartTheNextTween) {
    struct Ctx {
        float v = 0;
        int stage = 0;
    } ctx;
    // The state is passed by pointer, and ctx is declared before the task, so it is destroyed
    // after it.
    auto chain = [](Ctx* c) -> Task<> {
        co_await TweenFloat(c->v, 1, 0.5f).SetEase(engine::tween::Ease::Linear).AwaitCompletion();
        c->stage = 1;
        co_await TweenFloat(c->v, 0, 0.5f).SetEase(engine::tween::Ease::Linear).AwaitCompletion();
        c->stage = 2;
    };
    Task<> task = chain(&ctx);
    Step(0.5f);
    EXPECT_EQ(ctx.stage, 1);
    EXPECT_FLOAT_EQ(ctx.v, 1);  // the second tween waits for the next update
    // Half of the second tween's 0.5 s: linear from 1 to 0 gives 0.5.
    Step(0.25f);
    EXPECT_FLOAT_EQ(ctx.v, 0.5f);
    Step(0.25f);
    EXPECT_EQ(ctx.stage, 2);
}

}  // namespace
