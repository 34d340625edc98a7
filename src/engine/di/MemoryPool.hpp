#pragma once
// MemoryPool<T, Args...>: keeps made objects for reuse so that frequent spawns
// (score texts, flying pieces) do not allocate and build a new object each time.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/TypeName.hpp"

namespace engine::di {

// How a pool with no idle item grows when asked to spawn.
enum class PoolGrowth {
    OneAtATime = 0,  // make one item
    Doubling = 1,    // make as many items as the pool holds (at least one)
    Fixed = 2,       // never grow: spawning from an exhausted pool is an error
};

struct MemoryPoolSettings {
    int InitialSize = 0;  // items made when the pool is built
    PoolGrowth Growth = PoolGrowth::OneAtATime;
};

// A pool of T handed out by Spawn(Args...) and returned by Despawn.
template <class T, class... Args>
class MemoryPool {
public:
    struct Hooks {
        std::function<std::shared_ptr<T>()> Create = nullptr;  // required: makes one new item
        std::function<void(T&)> OnCreated = nullptr;           // once per item, right after Create
        std::function<void(T&, Args...)> OnSpawned = nullptr;  // every Spawn, with the spawn's arguments
        std::function<void(T&)> OnDespawned = nullptr;         // every Despawn, before the item goes idle
    };

    explicit MemoryPool(Hooks hooks, MemoryPoolSettings settings = {}) : hooks_(std::move(hooks)), settings_(settings) {
        if (!hooks_.Create) throw std::logic_error("engine::di: memory pool of " + TypeName<T>() + " has no Create");
        if (settings_.InitialSize < 0)
            throw std::logic_error("engine::di: memory pool of " + TypeName<T>() + " has a negative initial size");
        Grow(static_cast<std::size_t>(settings_.InitialSize));
    }

    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    // Hands out an idle item (the most recently returned first), growing the pool when none is idle.
    std::shared_ptr<T> Spawn(Args... args) {
        if (inactive_.empty()) {
            switch (settings_.Growth) {
                case PoolGrowth::OneAtATime:
                    Grow(1);
                    break;
                case PoolGrowth::Doubling:
                    Grow(std::max<std::size_t>(1, NumTotal()));
                    break;
                case PoolGrowth::Fixed:
                    throw std::logic_error("engine::di: fixed memory pool of " + TypeName<T>() + " is exhausted");
            }
        }
        std::shared_ptr<T> item = std::move(inactive_.back());
        inactive_.pop_back();
        try {
            if (hooks_.OnSpawned) hooks_.OnSpawned(*item, std::forward<Args>(args)...);
        } catch (...) {
            inactive_.push_back(std::move(item));  // the item never went out, so it stays idle
            throw;
        }
        active_.emplace(item.get(), item);
        return item;
    }

    // Returns a spawned item. Returning it twice, or an item of another pool, is a
    // programming error: it would hand one object to two owners later.
    void Despawn(T& item) {
        auto found = active_.find(&item);
        if (found == active_.end()) {
            bool idle =
                std::any_of(inactive_.begin(), inactive_.end(), [&](const auto& i) { return i.get() == &item; });
            throw std::logic_error("engine::di: memory pool of " + TypeName<T>() +
                                   (idle ? ": item despawned twice" : ": item was not spawned by this pool"));
        }
        if (hooks_.OnDespawned) hooks_.OnDespawned(item);
        inactive_.push_back(std::move(found->second));
        active_.erase(found);
    }

    std::size_t NumActive() const { return active_.size(); }
    std::size_t NumInactive() const { return inactive_.size(); }
    std::size_t NumTotal() const { return active_.size() + inactive_.size(); }

private:
    void Grow(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<T> item = hooks_.Create();
            if (!item) throw std::logic_error("engine::di: memory pool of " + TypeName<T>() + ": Create made nothing");
            if (hooks_.OnCreated) hooks_.OnCreated(*item);
            inactive_.push_back(std::move(item));
        }
    }

    Hooks hooks_;
    MemoryPoolSettings settings_;
    std::vector<std::shared_ptr<T>> inactive_;
    std::unordered_map<const T*, std::shared_ptr<T>> active_;
};

}  // namespace engine::di
