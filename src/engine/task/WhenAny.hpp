#pragma once
// WhenAny: ends when the first task ends, with its index (and value); if that
// one failed, WhenAny rethrows its failure. The other tasks are NOT cancelled:
// they run on to their end by themselves, as forgotten tasks (a failure of
// theirs is logged, a cancellation is silent). Cancel them through a token
// of their own if they should stop. Ending WhenAny early leaves them running too.

#include <concepts>
#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/task/Race.hpp"
#include "engine/task/Task.hpp"

namespace engine {

template <class T>
struct WhenAnyResult {
    std::size_t Index = 0;
    T Value;
};

inline Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny of no tasks");
    auto state = std::make_shared<detail::RaceState<void>>();
    for (std::size_t i = 0; i < tasks.size(); ++i) detail::RunRacer<void>(std::move(tasks[i]), state, i).Forget();
    const std::size_t index = co_await state->first.AsTask();
    if (state->error) std::rethrow_exception(state->error);
    co_return index;
}

template <class T>
requires(!std::is_void_v<T>) Task<WhenAnyResult<T>> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny of no tasks");
    auto state = std::make_shared<detail::RaceState<T>>();
    for (std::size_t i = 0; i < tasks.size(); ++i) detail::RunRacer<T>(std::move(tasks[i]), state, i).Forget();
    const std::size_t index = co_await state->first.AsTask();
    if (state->error) std::rethrow_exception(state->error);
    co_return WhenAnyResult<T>{index, std::move(*state->value)};
}

template <class... Ts>
requires(sizeof...(Ts) >= 2 && (std::same_as<Ts, Task<>> && ...)) Task<std::size_t> WhenAny(Ts... tasks) {
    std::vector<Task<>> all;
    all.reserve(sizeof...(Ts));
    (all.push_back(std::move(tasks)), ...);
    return WhenAny(std::move(all));
}

}  // namespace engine
