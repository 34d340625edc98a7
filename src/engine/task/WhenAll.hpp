#pragma once
// WhenAll: ends when every task has ended. If any failed it rethrows the first
// failure (in task order) after all have ended, so none is left behind.

#include <concepts>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/task/Task.hpp"

namespace engine {

inline Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

// Results in task order.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr firstError;
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) {
        try {
            results.push_back(co_await std::move(task));
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
    co_return results;
}

template <class... Ts>
requires(sizeof...(Ts) >= 2 && (std::same_as<Ts, Task<>> && ...)) Task<> WhenAll(Ts... tasks) {
    std::vector<Task<>> all;
    all.reserve(sizeof...(Ts));
    (all.push_back(std::move(tasks)), ...);
    return WhenAll(std::move(all));
}

}  // namespace engine
