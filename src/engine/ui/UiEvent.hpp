#pragma once
// UiEvent: the listener list of a widget event (a button's click, a toggle's
// value). Listeners run in the order they were added; one removed while the
// event runs is not called after that, one added is first called next time.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/HookHandle.hpp"

namespace engine::ui {

// Listeners of one widget event.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Listens until the handle goes (the usual form for a listener that may
    // die before the widget).
    [[nodiscard]] HookHandle AddListener(Listener listener) {
        auto slot = std::make_shared<Slot>(Slot{std::move(listener), std::make_shared<bool>(true)});
        HookHandle handle(slot->alive);
        slots_.push_back(std::move(slot));
        return handle;
    }
    // Listens for the widget's whole life: for wiring inside one template,
    // where the listener lives no longer than the widget.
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

}  // namespace engine::ui
