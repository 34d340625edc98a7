#pragma once
// Internal: the shared state of WhenAny and TimeoutAfter. Each contender runs
// as a forgotten routine that owns its task, so the ones that lose run on to
// their end; a loser's failure is then logged and its cancellation is silent.

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/task/CompletionSource.hpp"
#include "engine/task/Task.hpp"

namespace engine::detail {

template <class T>
struct RaceState {
    using Stored = std::conditional_t<std::is_void_v<T>, bool, T>;
    CompletionSource<std::size_t> first;  // index of the first to end
    std::optional<Stored> value;
    std::exception_ptr error;
    bool decided = false;

    bool Decide(std::size_t index) {
        if (decided) return false;
        decided = true;
        first.TrySetResult(index);
        return true;
    }
};

template <class T>
Task<> RunRacer(Task<T> task, std::shared_ptr<RaceState<T>> state, std::size_t index) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            if (!state->decided) state->value.emplace(true);
        } else {
            T value = co_await std::move(task);
            if (!state->decided) state->value.emplace(std::move(value));
        }
    } catch (...) {
        if (state->decided) throw;  // lost: Forget() logs it (or stays silent if cancelled)
        state->error = std::current_exception();
    }
    state->Decide(index);
}

}  // namespace engine::detail
