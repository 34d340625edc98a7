#pragma once
// Task<T>: an eager C++20 coroutine (its body runs at once, up to its first
// wait). The Task object owns the routine: destroying an unfinished Task ends
// the routine where it waits (its locals are destroyed, it is never resumed).
// Forget() hands the routine over to run on by itself.

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/task/CancellationToken.hpp"
#include "engine/task/ResumeQueue.hpp"

namespace engine {

template <class T = void>
class Task;

namespace detail {

// Parts of a task's promise that do not depend on its result type.
class PromiseBase {
public:
    struct FinalAwaiter {
        PromiseBase* self;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) noexcept;
        void await_resume() noexcept {}
    };

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase();

    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {this}; }
    void unhandled_exception() noexcept;

    void RethrowIfFailed() const {
        if (error_) std::rethrow_exception(error_);
    }

    std::coroutine_handle<> continuation;  // the routine awaiting this one
    ResumeNode resumeNode;                 // queues the continuation when this one ends
    std::exception_ptr error_;
    bool canceled_ = false;  // error_ holds OperationCanceled

    // Forgotten routines are kept in one list so they can be ended with the scheduler.
    bool detached_ = false;
    std::coroutine_handle<> self_;
    PromiseBase* prevForgotten_ = nullptr;
    PromiseBase* nextForgotten_ = nullptr;
};

// Forget(): report at once if done, otherwise mark as detached.
void ForgetRoutine(PromiseBase& promise, std::coroutine_handle<> handle);
// Logs a failure of a routine nobody awaits; cancellation is silent.
void ReportUnobserved(const PromiseBase& promise);

template <class T>
class TaskPromise : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& value) {
        value_.emplace(std::forward<U>(value));
    }
    T& Value() {
        RethrowIfFailed();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskPromise<void> : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Value() { RethrowIfFailed(); }
};

// Awaits a task. The owning form (co_await on an rvalue) destroys the awaited
// routine at the end of the co_await expression, so a chain of tasks frees each
// link as it finishes instead of all at once, recursively, at the end.
template <class T, bool Owning>
class TaskAwaiter {
public:
    using Handle = std::coroutine_handle<TaskPromise<T>>;
    explicit TaskAwaiter(Handle child) : child_(child) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        if (!child_) return;
        child_.promise().continuation = nullptr;
        child_.promise().resumeNode.Unlink();
        if constexpr (Owning) child_.destroy();
    }

    bool await_ready() const noexcept { return !child_ || child_.done(); }
    void await_suspend(std::coroutine_handle<> parent) {
        if (child_.promise().continuation) throw std::logic_error("a task is awaited by two routines at once");
        child_.promise().continuation = parent;
    }
    decltype(auto) await_resume() {
        if (!child_) throw std::logic_error("awaiting an empty task");
        child_.promise().continuation = nullptr;
        if constexpr (std::is_void_v<T>) {
            child_.promise().Value();
        } else if constexpr (Owning) {
            return T(std::move(child_.promise().Value()));
        } else {
            return static_cast<T&>(child_.promise().Value());
        }
    }

private:
    Handle child_;
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using Handle = std::coroutine_handle<promise_type>;
    using ValueType = T;

    Task() = default;
    explicit Task(Handle handle) : handle_(handle) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return handle_ && handle_.done(); }
    bool IsSucceeded() const { return IsDone() && !handle_.promise().error_; }
    bool IsCanceled() const { return IsDone() && handle_.promise().canceled_; }
    bool IsFaulted() const { return IsDone() && handle_.promise().error_ && !handle_.promise().canceled_; }

    // The result of a finished task; rethrows its failure. Not for unfinished tasks.
    decltype(auto) Result() {
        if (!IsDone()) throw std::logic_error("Task::Result on an unfinished task");
        return handle_.promise().Value();
    }

    // Lets the routine run on by itself: cancellation then ends it silently and
    // any other failure is logged (engine::Log::Error).
    void Forget() {
        if (!handle_) return;
        Handle handle = std::exchange(handle_, nullptr);
        detail::ForgetRoutine(handle.promise(), handle);
    }

    // Ends the routine if unfinished (see the top of this file).
    void Reset() {
        if (handle_) std::exchange(handle_, nullptr).destroy();
    }

    auto operator co_await() & noexcept { return detail::TaskAwaiter<T, false>(handle_); }
    auto operator co_await() && noexcept { return detail::TaskAwaiter<T, true>(std::exchange(handle_, nullptr)); }

private:
    Handle handle_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    auto h = std::coroutine_handle<TaskPromise<T>>::from_promise(*this);
    self_ = h;
    return Task<T>(h);
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    auto h = std::coroutine_handle<TaskPromise<void>>::from_promise(*this);
    self_ = h;
    return Task<void>(h);
}
}  // namespace detail

// Ends every forgotten routine still running (the scheduler does this when it
// ends, so nothing outlives the loop that would have resumed it).
void EndForgottenTasks();
std::size_t ForgottenTaskCount();

}  // namespace engine
