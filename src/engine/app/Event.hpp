#pragma once
// Event: a list of listeners called in the order they were added.
//   Listening      AddListener returns a HookHandle; the listener is called
//                  until the handle goes, so a listener that keeps its handle
//                  as a member is never called after it is destroyed. A
//                  persistent listener lives as long as the event.
//   During Invoke  a listener removed (its handle reset, or RemoveAllListeners)
//                  is not called after that; one added is first called by the
//                  next Invoke. Invoke may be called again from a listener:
//                  the inner call runs to its end before the outer goes on.
//   Lifetime       the event may die before its handles; they then end nothing.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/HookHandle.hpp"

namespace engine {

// Listeners of one event.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] HookHandle AddListener(Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), std::make_shared<bool>(true)});
        HookHandle handle(slot->alive);
        slots_.push_back(std::move(slot));
        return handle;
    }
    // For wiring inside one owner, where the listener lives no longer than the event.
    void AddPersistentListener(Listener listener) {
        slots_.push_back(std::make_shared<Slot>(Slot{std::move(listener), std::make_shared<bool>(true)}));
    }
    void RemoveAllListeners() {
        for (auto& s : slots_) *s->alive = false;
        slots_.clear();
    }
    int ListenerCount() const {
        int n = 0;
        for (const auto& s : slots_) n += *s->alive ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return !*s->alive; });
        auto snapshot = slots_;
        for (const auto& s : snapshot) {
            if (*s->alive) s->fn(args...);
        }
    }

private:
    struct Slot {
        Listener fn;
        std::shared_ptr<bool> alive;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace engine
