#pragma once
// AsyncOperation: the progress of a scene load or unload; awaitable from an
// engine::Task (the routine resumes at the end of the frame it completes in).

#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "engine/task/CancellationToken.hpp"
#include "engine/task/CompletionSource.hpp"
#include "engine/task/ResumeQueue.hpp"
#include "engine/task/Task.hpp"

namespace engine {

// Shared handle to a running scene load or unload.
class AsyncOperation {
    struct State;

public:
    // Progress at which a load waits while scene activation is not allowed.
    static constexpr float kReadyProgress = 0.9f;

    AsyncOperation();

    // 0 when queued, kReadyProgress once loaded and waiting for activation, 1 when done.
    float Progress() const { return state_->progress; }
    bool IsDone() const { return state_->done; }
    // Done without doing its work: unknown scene, scene not open, or its
    // builder threw (each logged).
    bool Failed() const { return state_->failed; }
    // A load with activation not allowed stops at kReadyProgress until allowed;
    // later loads and unloads wait behind it.
    bool AllowSceneActivation() const { return state_->allowActivation; }
    void SetAllowSceneActivation(bool allow) { state_->allowActivation = allow; }

    // Called once when done (at once if already done).
    void OnCompleted(std::function<void()> callback);

    // co_await op waits for it; AsTask(ct) waits too, but a cancelled ct ends
    // the wait (not the operation) with OperationCanceled.
    Task<> AsTask(CancellationToken ct = {}) const { return state_->completion.AsTask(std::move(ct)); }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<State> state) : state_(std::move(state)) {}
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}

    private:
        std::shared_ptr<State> state_;
        detail::ResumeNode node_;  // unlinks itself if the routine ends while waiting
    };
    Awaiter operator co_await() const { return Awaiter(state_); }

private:
    friend class SceneManager;

    struct State {
        float progress = 0;
        bool done = false;
        bool failed = false;
        bool allowActivation = true;
        detail::NodeList waiters;
        CompletionSource<> completion;
        std::vector<std::function<void()>> callbacks;
    };

    void SetProgress(float progress) { state_->progress = progress; }
    void Complete(bool failed);

    std::shared_ptr<State> state_;
};

}  // namespace engine
