/*
 * Exercises coroutine tasks: ownership, results, cancellation, completion sources and the
 * combinators that wait for several tasks or for a limited time. Tests that need time create a
 * Loop, whose scheduler holds the pending waits and moves on only when Frame or Frames is called;
 * a frame is a sixtieth of a second, so 30 frames make half a second. Routines report through
 * shared state such as Trace or a counter, which stays readable after the routine is gone. Loop is
 * declared ahead of the tasks that wait on it, so those tasks are destroyed first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/task/TaskTestSupport.hpp"
#include "engine/task/Tasks.hpp"

namespace {

using engine::CancellationToken;
using engine::CancellationTokenSource;
using engine::Clock;
using engine::CompletionSource;
using engine::Task;
using tasktest::ErrorLog;
using tasktest::Loop;

// Progress of a routine: how far it got and whether its locals were destroyed.
struct Trace {
    bool started = false;
    bool passedWait = false;
    // Tells a routine that was torn down from one that is merely still suspended; passedWait is
    // false in both cases.
    bool localDestroyed = false;
};

// Writes through a raw pointer in its destructor, so the flag must outlive it. In WaitThenMark
// that holds because a coroutine's locals are destroyed before its parameters, and the trace
// parameter keeps the flag alive.
struct SetOnDestroy {
    bool* flag;
    ~SetOnDestroy() { *flag = true; }
};

Task<> WaitThenMark(double seconds, CancellationToken ct, std::shared_ptr<Trace> trace) {
    trace->started = true;
    // Created before the wait, so it is destroyed on every way out: normal end, cancellation, or
    // the task being dropped while suspended.
    SetOnDestroy local{&trace->localDestroyed};
    co_await engine::Delay(seconds, Clock::Scaled, ct);
    trace->passedWait = true;
}

// ---------------------------------------------------------------------------
// Ownership and results

TEST(Task, StartsAtOnceAndReturnsItsValue) {
    auto trace = std::make_shared<Trace>();
    // State goes in as a parameter, not a capture: the closure is a temporary that dies at the end
    // of this statement, while parameters are kept in the coroutine's own frame. The other
    // coroutine lambdas here follow the same rule.
    Task<int> t = [](std::shared_ptr<Trace> tr) -> Task<int> {
        tr->started = true;
        co_return 42;
    }(trace);
    EXPECT_TRUE(trace->started);
    ASSERT_TRUE(t.IsSucceeded());
    EXPECT_EQ(t.Result(), 42);
}

TEST(Task, AwaitingAFailedTaskRethrowsItsFailure) {
    Task<int> failing = []() -> Task<int> {
        throw std::runtime_error("boom");
        // Never reached, but its presence makes the lambda a coroutine. Without it the exception
        // would leave the call itself instead of being stored in the task.
        co_return 0;
    }();
    Task<std::string> outer = [](Task<int> inner) -> Task<std::string> {
        try {
            co_await std::move(inner);
        } catch (const std::runtime_error& e) {
            co_return std::string("caught ") + e.what();
        }
        co_return "not caught";
    }(std::move(failing));
    EXPECT_EQ(outer.Result(), "caught boom");
}

TEST(Task, DestroyingAnUnfinishedTaskEndsItAndDropsItsWait) {
    Loop loop;
    auto trace = std::make_shared<Trace>();
    {
        Task<> t = WaitThenMark(0.1, {}, trace);
        EXPECT_EQ(loop.scheduler.WaitingCount(), 1u);
    }
    EXPECT_TRUE(trace->localDestroyed);
    EXPECT_EQ(loop.scheduler.WaitingCount(), 0u);
    // Half a second, well past the 0.1 s delay, so a wait that had survived would have resumed by
    // now.
    loop.Frames(30);
    EXPECT_FALSE(trace->passedWait);
}

// A link of a chain: awaits the previous link and adds one.
Task<int> Link(Task<int> previous) {
    // co_await binds tighter than +, so this adds one to the awaited result. The parameter owns
    // the previous link, so holding the last task keeps the whole chain alive.
    co_return co_await std::move(previous) + 1;
}

TEST(Task, ALongChainThatFinishesAtOnceDoesNotGrowTheStack) {
    constexpr int kLinks = 100000;
    CompletionSource<int> source;
    Task<int> chain = source.AsTask();
    // Every link runs up to its await and suspends, since the source has no result yet.
    for (int i = 0; i < kLinks; ++i) chain = Link(std::move(chain));
    EXPECT_FALSE(chain.IsDone());
    // Every link ends in this one call; resumed one by one from the queue, not nested.
    source.TrySetResult(0);
    ASSERT_TRUE(chain.IsDone());
    // The source gives 0 and each of the 100000 links adds one.
    EXPECT_EQ(chain.Result(), kLinks);

    // And a routine awaiting many tasks that are already done, in a loop.
    Task<int> loop = []() -> Task<int> {
        int sum = 0;
        // The inner task is finished before it is awaited, so no pass has anything to wait for; a
        // resume that nested on each pass would go 100000 deep.
        for (int i = 0; i < kLinks; ++i) sum += co_await []() -> Task<int> { co_return 1; }();
        co_return sum;
    }();
    EXPECT_EQ(loop.Result(), kLinks);
}

// ---------------------------------------------------------------------------
// Cancellation and Forget

TEST(Cancellation, EndsAForgottenRoutineSilentlyAtOnce) {
    Loop loop;
    ErrorLog log;
    CancellationTokenSource cts;
    auto trace = std::make_shared<Trace>();
    // Forget gives up the handle, so from here the token is the only means this test has to stop
    // the routine.
    WaitThenMark(1.0, cts.Token(), trace).Forget();
    loop.Frames(10);
    cts.Cancel();
    EXPECT_TRUE(trace->localDestroyed);  // ended at Cancel(), not at the next frame
    EXPECT_FALSE(trace->passedWait);
    EXPECT_EQ(loop.scheduler.WaitingCount(), 0u);
    // The count covers forgotten tasks still running; a cancelled one must leave it rather than
    // linger.
    EXPECT_EQ(engine::ForgottenTaskCount(), 0u);
    EXPECT_TRUE(log.errors.empty());
}

TEST(Cancellation, AnAlreadyCancelledTokenStopsTheWaitBeforeItBegins) {
    Loop loop;
    CancellationTokenSource cts;
    cts.Cancel();
    auto trace = std::make_shared<Trace>();
    Task<> t = WaitThenMark(1.0, cts.Token(), trace);
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_FALSE(trace->passedWait);
    EXPECT_EQ(loop.scheduler.WaitingCount(), 0u);
}

TEST(Forget, LogsAnyFailureButCancellation) {
    Loop loop;
    ErrorLog log;
    // Started first but fails last, after its 0.5 s delay. The second routine throws before any
    // wait, so its error is logged during Forget, without a frame being run.
    [](CancellationToken ct) -> Task<> {
        co_await engine::Delay(0.5, Clock::Scaled, ct);
        throw std::runtime_error("late failure");
    }({})
                                    .Forget();
    []() -> Task<> {
        throw std::runtime_error("early failure");
        co_return;
    }()
                .Forget();
    ASSERT_EQ(log.errors.size(), 1u);
    loop.Frames(30);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("early failure"), std::string::npos);
    EXPECT_NE(log.errors[1].find("late failure"), std::string::npos);
}

TEST(Forget, EndingTheSchedulerEndsForgottenRoutines) {
    auto trace = std::make_shared<Trace>();
    {
        // The inner scope ends the scheduler while the routine still has nearly all of its 5
        // seconds to wait; trace lives outside it so the outcome can be checked.
        Loop loop;
        WaitThenMark(5.0, {}, trace).Forget();
        EXPECT_EQ(engine::ForgottenTaskCount(), 1u);
    }
    EXPECT_EQ(engine::ForgottenTaskCount(), 0u);
    EXPECT_TRUE(trace->localDestroyed);
    EXPECT_FALSE(trace->passedWait);
}

TEST(CancellationToken, LinkedSourcesFollowTheirParentsButNotTheOtherWay) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    CancellationTokenSource linked = CancellationTokenSource::CreateLinked({a.Token(), b.Token()});
    // Two levels below a and b, so cancelling b has to pass through linked to reach it.
    CancellationTokenSource grandchild = CancellationTokenSource::CreateLinked({linked.Token()});

    CancellationTokenSource other = CancellationTokenSource::CreateLinked({a.Token()});
    other.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());  // cancelling a linked source leaves its parent alone

    int calls = 0;
    // The registration must be kept in a variable: the callback is dropped when it is destroyed,
    // as the last block of this test shows.
    auto registration = grandchild.Token().Register([&] { ++calls; });
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_TRUE(grandchild.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
    EXPECT_EQ(calls, 1);
    // A repeated cancel does nothing, so the callback still counts one call.
    b.Cancel();
    EXPECT_EQ(calls, 1);

    CancellationTokenSource late = CancellationTokenSource::CreateLinked({b.Token()});
    EXPECT_TRUE(late.IsCancellationRequested());  // linked to one that already is

    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
    CancellationTokenSource unused;
    int never = 0;
    {
        auto gone = unused.Token().Register([&] { ++never; });
    }
    unused.Cancel();
    EXPECT_EQ(never, 0);  // a disposed registration is not called
}

// ---------------------------------------------------------------------------
// Completion sources

TEST(CompletionSource, BridgesACallbackToEveryWaiter) {
    CompletionSource<std::string> source;
    std::function<void(std::string)> callback = [&source](std::string v) { source.TrySetResult(std::move(v)); };
    Task<std::string> first = source.AsTask();
    // A second, independent wait on the same source; "ready" has 5 characters, hence the 5 below.
    Task<std::size_t> second = [](Task<std::string> t) -> Task<std::size_t> {
        co_return (co_await std::move(t)).size();
    }(source.AsTask());
    EXPECT_FALSE(first.IsDone());
    callback("ready");
    EXPECT_EQ(first.Result(), "ready");
    EXPECT_EQ(second.Result(), 5u);
    // The first result stands: a later attempt returns false and leaves "ready" in place.
    EXPECT_FALSE(source.TrySetResult("again"));
    EXPECT_EQ(source.AsTask().Result(), "ready");  // awaiting a finished source ends at once
}

TEST(CompletionSource, FailureCancellationAndACancelledWait) {
    CompletionSource<> failing;
    Task<> f = failing.AsTask();
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("no")));
    EXPECT_TRUE(f.IsFaulted());

    CompletionSource<> canceled;
    Task<> c = canceled.AsTask();
    canceled.TrySetCanceled();
    EXPECT_TRUE(c.IsCanceled());

    CompletionSource<int> pending;
    CancellationTokenSource cts;
    // The token belongs to this one wait, not to the source, which can still be completed for
    // others.
    Task<int> waiting = pending.AsTask(cts.Token());
    Task<int> other = pending.AsTask();
    cts.Cancel();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(other.IsDone());  // only that wait stops
    pending.TrySetResult(3);
    EXPECT_EQ(other.Result(), 3);
}

// ---------------------------------------------------------------------------
// WhenAll, WhenAny, TimeoutAfter

Task<int> ValueAfter(double seconds, int value, std::shared_ptr<int> finished) {
    co_await engine::Delay(seconds);
    // Counted before returning, so a test can see that the work ran to its end even when nobody
    // takes the value.
    ++*finished;
    co_return value;
}

TEST(WhenAll, EndsWhenAllHaveEndedWithResultsInOrder) {
    Loop loop;
    auto finished = std::make_shared<int>(0);
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(0.5, 1, finished));
    tasks.push_back(ValueAfter(0.1, 2, finished));
    tasks.push_back(ValueAfter(0.3, 3, finished));
    // The tasks end in the order 2, 3, 1, while the results must follow the order they were passed
    // in. At 20 frames the 0.5 s task is still running; 10 more bring it to its end.
    Task<std::vector<int>> all = engine::WhenAll(std::move(tasks));
    loop.Frames(20);  // a third of a second
    EXPECT_FALSE(all.IsDone());
    loop.Frames(10);
    ASSERT_TRUE(all.IsDone());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
}

TEST(WhenAll, RethrowsTheFirstFailureOnlyAfterTheOthersEnd) {
    Loop loop;
    auto finished = std::make_shared<int>(0);
    Task<> failing = []() -> Task<> {
        co_await engine::Delay(0.1);
        throw std::runtime_error("first");
    }();
    Task<> slow = [](std::shared_ptr<int> f) -> Task<> { co_await ValueAfter(1.0, 0, f); }(finished);
    Task<> all = engine::WhenAll(std::move(failing), std::move(slow));
    // At 0.5 s the failure, due at 0.1 s, has long happened, but the slow task needs the full
    // second. WhenAll therefore stays unfinished until frame 60 and only then reports the failure.
    loop.Frames(30);
    EXPECT_FALSE(all.IsDone());
    loop.Frames(30);
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_EQ(*finished, 1);
}

TEST(WhenAny, GivesTheFirstAndLetsTheOthersRunOn) {
    Loop loop;
    ErrorLog log;
    auto finished = std::make_shared<int>(0);
    std::vector<Task<int>> tasks;
    tasks.push_back(ValueAfter(1.0, 10, finished));
    tasks.push_back(ValueAfter(0.2, 20, finished));
    tasks.push_back([]() -> Task<int> {
        co_await engine::Delay(0.5);
        throw std::runtime_error("loser failed");
    }());
    Task<engine::WhenAnyResult<int>> any = engine::WhenAny(std::move(tasks));
    // 12 frames are 0.2 s, just enough for the second task, so the index is 1 and the value 20.
    loop.Frames(12);
    ASSERT_TRUE(any.IsDone());
    EXPECT_EQ(any.Result().Index, 1u);
    EXPECT_EQ(any.Result().Value, 20);

    any.Reset();  // dropping the result does not stop the losers either
    loop.Frames(60);
    EXPECT_EQ(*finished, 2);  // the slow one finished too: it was not cancelled
    // The loser fails at 0.5 s, after the result has been given. With nobody left to rethrow to,
    // its error goes to the log.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("loser failed"), std::string::npos);
    EXPECT_EQ(engine::ForgottenTaskCount(), 0u);
}

TEST(WhenAny, OfVoidTasksGivesTheIndex) {
    Loop loop;
    // The next frame comes before either delay is due, so the third task wins with index 2.
    Task<std::size_t> any = engine::WhenAny(engine::Delay(0.5), engine::Delay(0.1), engine::NextFrame());
    loop.Frame();
    ASSERT_TRUE(any.IsDone());
    EXPECT_EQ(any.Result(), 2u);
}

TEST(TimeoutAfter, StopsWaitingButTheWorkGoesOn) {
    Loop loop;
    auto finished = std::make_shared<int>(0);
    Task<std::optional<int>> timed = engine::TimeoutAfter(ValueAfter(1.0, 7, finished), 0.25);
    // 15 frames reach the 0.25 s limit. An empty optional means the time ran out; the work needs
    // 45 more frames to complete its second.
    loop.Frames(15);
    ASSERT_TRUE(timed.IsDone());
    EXPECT_FALSE(timed.Result().has_value());
    EXPECT_EQ(*finished, 0);
    loop.Frames(45);
    EXPECT_EQ(*finished, 1);  // the work was not cancelled
    EXPECT_EQ(loop.scheduler.WaitingCount(), 0u);

    Task<std::optional<int>> inTime = engine::TimeoutAfter(ValueAfter(0.1, 8, finished), 0.25);
    loop.Frames(6);
    ASSERT_TRUE(inTime.IsDone());
    EXPECT_EQ(inTime.Result(), 8);
    EXPECT_EQ(loop.scheduler.WaitingCount(), 0u);  // the timer is gone too
}

TEST(TimeoutAfter, BoolAndThrowingForms) {
    Loop loop;
    // Left unfinished until the checks are done, so both waits on it can end only through their
    // timers.
    CompletionSource<> never;
    Task<bool> finishedInTime = engine::TimeoutAfter(never.AsTask(), 0.5, Clock::Unscaled);
    Task<> throwing = engine::TimeoutAfterOrThrow(never.AsTask(), 0.5, Clock::Unscaled);
    // This work is done before the timeout is even set up, so its value comes through although
    // scaled time stands still below.
    Task<int> throwingInTime = engine::TimeoutAfterOrThrow([]() -> Task<int> { co_return 5; }(), 0.5);
    loop.timeScale = 0.0;  // the unscaled timer still runs
    loop.Frames(30);
    ASSERT_TRUE(finishedInTime.IsDone());
    EXPECT_FALSE(finishedInTime.Result());
    ASSERT_TRUE(throwing.IsFaulted());
    EXPECT_THROW(throwing.Result(), engine::TimeoutError);
    EXPECT_EQ(throwingInTime.Result(), 5);
    never.TrySetResult();
}

TEST(TimeoutAfter, ACancelledWaitStopsWithoutStoppingTheWork) {
    Loop loop;
    auto finished = std::make_shared<int>(0);
    CancellationTokenSource cts;
    // The token is given to the timeout alone, not to ValueAfter. The 10 s limit lies far beyond
    // the 35 frames run here, so cancellation is the only thing that can end this wait early.
    Task<std::optional<int>> timed =
        engine::TimeoutAfter(ValueAfter(0.5, 1, finished), 10.0, Clock::Scaled, cts.Token());
    loop.Frames(5);
    cts.Cancel();
    EXPECT_TRUE(timed.IsCanceled());
    loop.Frames(30);
    // The work's 0.5 s pass within those 35 frames, which shows that it ran on after its waiter
    // was cancelled.
    EXPECT_EQ(*finished, 1);
}

}  // namespace
