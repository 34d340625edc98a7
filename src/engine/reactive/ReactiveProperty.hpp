#pragma once
// ReactiveProperty<T>: a value that tells its subscribers when it changes.
//
// Rules
//  - Subscribe calls the subscriber at once with the current value, then on every notification.
//  - SetValue notifies only when the new value differs (operator==); SetValueAndForceNotify always.
//  - Subscribers are called in subscription order. One added during a notification is not called
//    by it (it already received the current value); one ended during it is not called afterwards.
//  - Setting the value from inside a subscriber starts a new notification with the new value and
//    ends the interrupted one, so no subscriber is left holding an older value than the property.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/ReactiveSubscription.hpp"

namespace engine {

template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T initial) : value_(std::move(initial)) {}

    // Copying would either share or drop the subscribers; neither is what a caller means.
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return value_; }

    void SetValue(T value) {
        if (value_ == value) return;
        value_ = std::move(value);
        Notify();
    }

    void SetValueAndForceNotify(T value) {
        value_ = std::move(value);
        Notify();
    }

    [[nodiscard]] ReactiveSubscription Subscribe(std::function<void(const T&)> subscriber) {
        if (notifying_ == 0) std::erase_if(slots_, [](const auto& s) { return !s->active; });
        auto slot = std::make_shared<Slot>();
        slot->call = std::move(subscriber);
        // Listed before the first call, so a value set from inside that call reaches it too.
        slots_.push_back(slot);
        ReactiveSubscription handle(slot);
        T current = value_;  // the call may change value_
        slot->call(current);
        return handle;
    }

private:
    struct Slot : detail::ReactiveSlotBase {
        std::function<void(const T&)> call;
    };

    void Notify() {
        const std::size_t generation = ++generation_;
        const std::size_t count = slots_.size();
        T current = value_;  // a subscriber may set value_ while others still read this one
        ++notifying_;
        struct Done {
            int& depth;
            ~Done() { --depth; }
        } done{notifying_};
        for (std::size_t i = 0; i < count && generation == generation_; ++i) {
            std::shared_ptr<Slot> slot = slots_[i];
            if (slot->active) slot->call(current);
        }
        if (notifying_ == 1) std::erase_if(slots_, [](const auto& s) { return !s->active; });
    }

    T value_{};
    std::vector<std::shared_ptr<Slot>> slots_;
    int notifying_ = 0;
    std::size_t generation_ = 0;
};

}  // namespace engine
