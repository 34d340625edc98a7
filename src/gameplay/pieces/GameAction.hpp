#pragma once
// Action<Args...>: a multicast hook other components of a piece (or the
// board's drop counters) subscribe to. Handlers added or removed while it is
// invoked take effect from the next invocation; a removed handler is not called.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vorel {

template <class... Args>
class Action {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Remove.
    std::uint64_t Add(Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{++nextId_, std::move(handler), true});
        slots_.push_back(slot);
        return slot->id;
    }
    void Remove(std::uint64_t id) {
        for (auto& s : slots_) {
            if (s->id == id) s->active = false;
        }
        std::erase_if(slots_, [](const auto& s) { return !s->active; });
    }
    bool HasSubscribers() const {
        for (const auto& s : slots_) {
            if (s->active) return true;
        }
        return false;
    }
    void Invoke(Args... args) {
        const auto snapshot = slots_;
        for (const auto& s : snapshot) {
            if (s->active) s->call(args...);
        }
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler call;
        bool active;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    std::uint64_t nextId_ = 0;
};

}  // namespace vorel
