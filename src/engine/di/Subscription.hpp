#pragma once
// Subscription: the RAII handle of one SignalBus subscriber.

#include <memory>

#include "engine/di/detail/SignalChannel.hpp"

namespace engine::di {

// Ends its subscription when destroyed or reset; outliving the bus is safe.
class Subscription {
public:
    Subscription() = default;
    ~Subscription() { End(); }

    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Ends the subscription; does nothing when it already ended.
    void End();
    bool IsActive() const;

private:
    friend class SignalBus;
    explicit Subscription(std::weak_ptr<detail::SignalSlot> slot) : slot_(std::move(slot)) {}

    std::weak_ptr<detail::SignalSlot> slot_;
};

}  // namespace engine::di
