/*
 * Handles what happens when a routine ends: its exception is stored, then either the routine
 * awaiting it is queued or, if it was forgotten, a failure is logged and its frame freed.
 * Unfinished forgotten routines sit in a linked list threaded through their promises, so one can
 * leave without a search when its frame goes, and EndForgottenTasks can destroy those that remain.
 * The list head and count are globals without locking.
 */
#include "engine/task/Task.hpp"

#include <string>

#include "engine/core/Log.hpp"

namespace engine {

namespace {

detail::PromiseBase* forgottenHead = nullptr;
std::size_t forgottenCount = 0;

void AddForgotten(detail::PromiseBase& promise) {
    promise.nextForgotten_ = forgottenHead;
    promise.prevForgotten_ = nullptr;
    if (forgottenHead) forgottenHead->prevForgotten_ = &promise;
    forgottenHead = &promise;
    ++forgottenCount;
}

void RemoveForgotten(detail::PromiseBase& promise) {
    if (promise.prevForgotten_) {
        promise.prevForgotten_->nextForgotten_ = promise.nextForgotten_;
    } else if (forgottenHead == &promise) {
        // A promise with no predecessor is either the head or not listed at all; comparing with
        // the head tells the two apart and keeps the count right.
        forgottenHead = promise.nextForgotten_;
    } else {
        return;  // not in the list
    }
    if (promise.nextForgotten_) promise.nextForgotten_->prevForgotten_ = promise.prevForgotten_;
    promise.prevForgotten_ = promise.nextForgotten_ = nullptr;
    --forgottenCount;
}

}  // namespace

namespace detail {

PromiseBase::~PromiseBase() {
    if (detached_) RemoveForgotten(*this);
}

void PromiseBase::unhandled_exception() noexcept {
    error_ = std::current_exception();
    try {
        // Rethrowing is how the type of a stored exception is found. Cancellation keeps its error_
        // too, so an awaiting routine still sees it thrown.
        std::rethrow_exception(error_);
    } catch (const OperationCanceled&) {
        canceled_ = true;
    } catch (...) {
    }
}

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> h) noexcept {
    PromiseBase& promise = *self;
    if (promise.detached_) {
        ReportUnobserved(promise);
        // The routine is suspended at its final point, so it may be destroyed here. The promise
        // and this awaiter live in that frame, so nothing may touch them afterwards.
        h.destroy();
        return;
    }
    // Without a continuation the finished frame simply stays suspended, keeping its result until
    // the owning Task destroys it.
    if (promise.continuation) {
        promise.resumeNode.handle = promise.continuation;
        Schedule(promise.resumeNode);
    }
}

void ReportUnobserved(const PromiseBase& promise) {
    if (!promise.error_ || promise.canceled_) return;
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(promise.error_);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Unobserved task failure: " + what);
}

void ForgetRoutine(PromiseBase& promise, std::coroutine_handle<> handle) {
    // An eager routine may have ended before Forget was called. Its final awaiter ran while
    // detached_ was still false, so reporting and freeing are left to this branch.
    if (handle.done()) {
        ReportUnobserved(promise);
        handle.destroy();
        return;
    }
    promise.detached_ = true;
    AddForgotten(promise);
}

}  // namespace detail

void EndForgottenTasks() {
    // Ending one routine may end others it owns; take the head each time.
    while (forgottenHead) {
        detail::PromiseBase* promise = forgottenHead;
        // Unlinked before the destroy, so the list is consistent while the destructors of the
        // routine's locals run and perhaps end other routines.
        RemoveForgotten(*promise);
        promise->detached_ = false;
        promise->self_.destroy();
    }
}

std::size_t ForgottenTaskCount() {
    return forgottenCount;
}

}  // namespace engine
