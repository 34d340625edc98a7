/*
 * Checks that coroutine tasks and the scene world work together: component tasks end with their
 * component, and scene operations can be awaited, cancelled or abandoned. The fixture makes its
 * scheduler the current one and steps the world and the scheduler in turn, so a task waiting for a
 * frame point runs after the components' work at that point. The tests start a task, step frames
 * and then compare the task's state with the world's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestKit.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/task/Tasks.hpp"

using engine::AsyncOperation;
using engine::CancellationToken;
using engine::FramePoint;
using engine::LoadSceneMode;
using engine::Scene;
using engine::SceneManager;
using engine::Scheduler;
using engine::Task;

namespace {

// The scene world and the scheduler run at the frame points the Application uses.
struct Loop : ::testing::Test {
    // Declared before the world, so it is destroyed after it and still exists while components
    // that own tasks are torn down.
    Scheduler scheduler;
    SceneManager world;
    engine::SchedulerTime now;

    // Awaits such as NextFrame name no scheduler, so the current one must be set before a test
    // starts a task.
    void SetUp() override { Scheduler::SetCurrent(&scheduler); }
    void TearDown() override { Scheduler::SetCurrent(nullptr); }

    // The time is set first so that tasks resumed in this frame see the new values. Each phase
    // runs the world before the scheduler.
    void Frame() {
        now.FrameCount++;
        now.ScaledTime += scenetest::kFrame;
        now.UnscaledTime += scenetest::kFrame;
        scheduler.SetTime(now);
        world.FixedUpdate();
        scheduler.Run(FramePoint::FixedUpdate);
        world.Update(scenetest::kFrame);
        scheduler.Run(FramePoint::Update);
        world.LateUpdate();
        scheduler.Run(FramePoint::LateUpdate);
        world.EndOfFrame();
        scheduler.Run(FramePoint::EndOfFrame);
    }
};

// Counts frames in a task tied to the component's life through its destroy token.
class Ticker : public engine::Component {
public:
    int ticks = 0;
    Task<> routine;

protected:
    void Start() override { routine = Count(this, DestroyToken()); }

private:
    // Static, with self passed in, so the object the coroutine uses is plain to see. The loop has
    // no exit of its own: cancelling the token ends it at the await, before self is touched again.
    static Task<> Count(Ticker* self, CancellationToken ct) {
        for (;;) {
            co_await engine::NextFrame(FramePoint::Update, ct);
            ++self->ticks;
        }
    }
};

TEST_F(Loop, DestroyTokenCancelsTheRunningTaskOfTheComponent) {
    Scene& scene = world.CreateScene("S");
    auto& ticker = scene.CreateGameObject("t").AddComponent<Ticker>();
    engine::Ref<Ticker> ref = ticker;
    Frame();
    Frame();
    Frame();
    // The first frame runs Start, which only reaches the first await; the second and third frames
    // add one tick each.
    EXPECT_EQ(ticker.ticks, 2);
    // Copied out now, because the ticker reference must not be used once the object is destroyed.
    CancellationToken token = ticker.DestroyToken();
    // The lambda captures nothing and takes the token as a parameter, which the coroutine keeps a
    // copy of, so it can outlive the lambda object.
    Task<> outside = [](CancellationToken ct) -> Task<> {
        // A hundred seconds cannot pass in a few frames of 1/60 s, so only the token can end this
        // wait.
        co_await engine::Delay(100.0, engine::Clock::Scaled, ct);
    }(token);
    EXPECT_FALSE(token.IsCancellationRequested());
    engine::Destroy(ticker.GetGameObject());
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(outside.IsCanceled());
}

// The coroutine keeps just the two pointers, so the world and the log must outlive the task.
Task<> LoadThenUnload(SceneManager* world, std::vector<std::string>* log) {
    AsyncOperation op = world->LoadSceneAsync("Game", LoadSceneMode::Additive);
    co_await op;
    log->push_back("loaded " + std::to_string(world->SceneCount()));
    co_await world->UnloadSceneAsync("Game");
    log->push_back("unloaded " + std::to_string(world->SceneCount()));
}

TEST_F(Loop, SceneOperationsAreAwaitableFromATask) {
    world.RegisterScene("Scenes/Game", [](Scene& s) { s.CreateGameObject("x"); });
    std::vector<std::string> log;
    Task<> task = LoadThenUnload(&world, &log);
    EXPECT_TRUE(log.empty());
    Frame();
    // The unload is asked for only after the load has completed, so it takes the next frame to
    // carry out.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded 1"}));
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"loaded 1", "unloaded 0"}));
    EXPECT_TRUE(task.IsSucceeded());
}

TEST_F(Loop, CancelledWaitOnAnOperationEndsTheWaitNotTheLoad) {
    world.RegisterScene("Scenes/Game", [](Scene&) {});
    engine::CancellationTokenSource cts;
    AsyncOperation op = world.LoadSceneAsync("Game");
    // Keeps the operation pending, so that the wait is cancelled while there is still something to
    // wait for.
    op.SetAllowSceneActivation(false);
    Task<> wait = op.AsTask(cts.Token());
    Frame();
    cts.Cancel();
    // The wait ends inside Cancel, with no further frame.
    EXPECT_TRUE(wait.IsCanceled());
    op.SetAllowSceneActivation(true);
    Frame();
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(world.SceneCount(), 1);
}

TEST_F(Loop, RoutineEndedWhileAwaitingAnOperationIsNeverResumed) {
    world.RegisterScene("Scenes/Game", [](Scene&) {});
    bool resumed = false;
    {
        Task<> task = [](SceneManager* w, bool* flag) -> Task<> {
            co_await w->LoadSceneAsync("Game");
            *flag = true;
        }(&world, &resumed);
    }  // the Task is dropped while waiting
    // The load completes with its waiter gone; resuming the destroyed coroutine here would touch
    // freed memory.
    Frame();
    EXPECT_FALSE(resumed);
    // Dropping the task ends only the waiting: the scene still opens.
    EXPECT_EQ(world.SceneCount(), 1);
}

}  // namespace
