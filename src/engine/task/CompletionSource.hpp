#pragma once
// CompletionSource<T>: a task finished from outside a routine, to bridge
// callbacks. Only the first TrySet* counts. Waiters resume at once, or right
// after the running routine next suspends if it is set from inside one.

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/task/CancellationToken.hpp"
#include "engine/task/ResumeQueue.hpp"
#include "engine/task/Task.hpp"

namespace engine {

namespace detail {

template <class T>
struct CompletionState {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
    std::optional<Stored> value;
    std::exception_ptr error;
    bool done = false;
    NodeList waiters;

    void Finish() {
        done = true;
        // Move every waiter to the resume queue first: resuming one may end another.
        while (ResumeNode* node = waiters.PopFront()) Schedule(*node);
    }
};

template <class T>
class CompletionAwaiter : public ResumeNode {
public:
    CompletionAwaiter(std::shared_ptr<CompletionState<T>> state, CancellationToken ct)
        : state_(std::move(state)), ct_(std::move(ct)) {}

    bool await_ready() {
        canceled_ = !state_->done && ct_.IsCancellationRequested();
        return state_->done || canceled_;
    }
    void await_suspend(std::coroutine_handle<> h) {
        handle = h;
        state_->waiters.PushBack(*this);
        if (ct_.CanBeCanceled()) {
            registration_ = ct_.Register([this] {
                canceled_ = true;
                Schedule(*this);
            });
        }
    }
    decltype(auto) await_resume() {
        registration_.Dispose();
        if (canceled_ && !state_->done) throw OperationCanceled();
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return T(*state_->value);
    }

private:
    std::shared_ptr<CompletionState<T>> state_;
    CancellationToken ct_;
    CancellationRegistration registration_;
    bool canceled_ = false;
};

template <class T>
Task<T> AwaitCompletion(std::shared_ptr<CompletionState<T>> state, CancellationToken ct) {
    co_return co_await CompletionAwaiter<T>(std::move(state), std::move(ct));
}
template <>
inline Task<void> AwaitCompletion(std::shared_ptr<CompletionState<void>> state, CancellationToken ct) {
    co_await CompletionAwaiter<void>(std::move(state), std::move(ct));
}

}  // namespace detail

template <class T = void>
class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<detail::CompletionState<T>>()) {}

    // A task that ends with this source's outcome (values are copied, so many
    // tasks may wait on one source). A cancelled token stops only this wait.
    Task<T> AsTask(CancellationToken ct = {}) const { return detail::AwaitCompletion<T>(state_, std::move(ct)); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        if (state_->done) return false;
        state_->value.emplace(std::move(value));
        state_->Finish();
        return true;
    }
    bool TrySetResult() requires std::is_void_v<T> {
        if (state_->done) return false;
        state_->value.emplace(true);
        state_->Finish();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (state_->done) return false;
        state_->error = std::move(error);
        state_->Finish();
        return true;
    }
    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceled())); }

    bool IsDone() const { return state_->done; }

private:
    std::shared_ptr<detail::CompletionState<T>> state_;
};

}  // namespace engine
