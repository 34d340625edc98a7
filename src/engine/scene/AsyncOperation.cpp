/*
 * Holds one shared completion state where callbacks and suspended coroutines queue until Complete
 * runs the callbacks directly and schedules the coroutines.
 */
#include "engine/scene/AsyncOperation.hpp"

#include <utility>

namespace engine {

AsyncOperation::AsyncOperation() : state_(std::make_shared<State>()) {}

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (state_->done) {
        callback();
        return;
    }
    state_->callbacks.push_back(std::move(callback));
}

bool AsyncOperation::Awaiter::await_ready() const noexcept {
    return state_->done;
}

void AsyncOperation::Awaiter::await_suspend(std::coroutine_handle<> handle) {
    node_.handle = handle;
    state_->waiters.PushBack(node_);
}

void AsyncOperation::Complete(bool failed) {
    if (state_->done) return;
    // Keep the state alive while resumed routines may drop their handles.
    std::shared_ptr<State> keep = state_;
    // The outcome is stored before anyone is told, so callbacks read final values. With done set,
    // a nested Complete returns at once and a callback registered meanwhile runs immediately.
    keep->failed = failed;
    keep->progress = 1;
    keep->done = true;
    auto callbacks = std::exchange(keep->callbacks, {});
    for (auto& callback : callbacks) callback();
    keep->completion.TrySetResult();
    while (detail::ResumeNode* node = keep->waiters.PopFront()) detail::Schedule(*node);
}

}  // namespace engine
