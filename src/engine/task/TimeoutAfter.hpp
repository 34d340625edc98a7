#pragma once
// TimeoutAfter: waits for a task at most `seconds` on a clock. On time-out it
// stops waiting but does NOT cancel the task, which runs on by itself as a
// forgotten task (its later failure is logged). A failure of the task within
// the time is rethrown. Cancelling ct stops the wait with OperationCanceled
// (the task still runs on).

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/task/CancellationToken.hpp"
#include "engine/task/Race.hpp"
#include "engine/task/Scheduler.hpp"
#include "engine/task/Task.hpp"
#include "engine/task/Waits.hpp"

namespace engine {

// Thrown by TimeoutAfterOrThrow when the time runs out first.
class TimeoutError : public std::runtime_error {
public:
    TimeoutError() : std::runtime_error("timed out") {}
};

namespace detail {

inline constexpr std::size_t kRaceTask = 0;
inline constexpr std::size_t kRaceTimer = 1;

template <class T>
Task<> RunRaceTimer(double seconds, Clock clock, CancellationToken ct, std::shared_ptr<RaceState<T>> state) {
    co_await Delay(seconds, clock, ct);
    state->Decide(kRaceTimer);
}

// Cancels the timer however the wait ends, so no stray wait stays behind.
struct TimerStop {
    CancellationTokenSource source;
    ~TimerStop() { source.Cancel(); }
};

// True if the task ended in time; its outcome is then in state.
template <class T>
Task<bool> RaceWithTimeout(Task<T> task, double seconds, Clock clock, CancellationToken ct,
                           std::shared_ptr<RaceState<T>> state) {
    Scheduler::RequireCurrent();
    TimerStop timer;
    RunRacer<T>(std::move(task), state, kRaceTask).Forget();
    if (!state->decided) RunRaceTimer<T>(seconds, clock, timer.source.Token(), state).Forget();
    std::size_t index = kRaceTimer;
    try {
        index = co_await state->first.AsTask(ct);
    } catch (const OperationCanceled&) {
        state->decided = true;  // a later failure of the task is then logged, not lost
        throw;
    }
    if (index == kRaceTimer) co_return false;
    if (state->error) std::rethrow_exception(state->error);
    co_return true;
}

}  // namespace detail

// Whether the task ended within the time.
inline Task<bool> TimeoutAfter(Task<> task, double seconds, Clock clock = Clock::Scaled, CancellationToken ct = {}) {
    auto state = std::make_shared<detail::RaceState<void>>();
    co_return co_await detail::RaceWithTimeout<void>(std::move(task), seconds, clock, std::move(ct), state);
}

// The task's value, or nothing on time-out.
template <class T>
requires(!std::is_void_v<T>) Task<std::optional<T>> TimeoutAfter(Task<T> task, double seconds,
                                                                 Clock clock = Clock::Scaled,
                                                                 CancellationToken ct = {}) {
    auto state = std::make_shared<detail::RaceState<T>>();
    // The awaited result goes into a local first: g++ 12 mishandles a co_await
    // inside a condition.
    const bool finished = co_await detail::RaceWithTimeout<T>(std::move(task), seconds, clock, std::move(ct), state);
    if (!finished) co_return std::nullopt;
    co_return std::optional<T>(std::move(*state->value));
}

// As TimeoutAfter, but a time-out throws TimeoutError.
inline Task<> TimeoutAfterOrThrow(Task<> task, double seconds, Clock clock = Clock::Scaled, CancellationToken ct = {}) {
    const bool finished = co_await TimeoutAfter(std::move(task), seconds, clock, std::move(ct));
    if (!finished) throw TimeoutError();
}

template <class T>
requires(!std::is_void_v<T>) Task<T> TimeoutAfterOrThrow(Task<T> task, double seconds, Clock clock = Clock::Scaled,
                                                         CancellationToken ct = {}) {
    std::optional<T> value = co_await TimeoutAfter<T>(std::move(task), seconds, clock, std::move(ct));
    if (!value) throw TimeoutError();
    co_return std::move(*value);
}

}  // namespace engine
