#pragma once
// ReactiveSubscription: the RAII handle of one ReactiveProperty subscriber.

#include <memory>

namespace engine {

namespace detail {
struct ReactiveSlotBase {
    virtual ~ReactiveSlotBase() = default;
    bool active = true;
};
}  // namespace detail

// Ends its subscription when destroyed or reset; outliving the property is safe.
class ReactiveSubscription {
public:
    ReactiveSubscription() = default;
    explicit ReactiveSubscription(std::weak_ptr<detail::ReactiveSlotBase> slot) : slot_(std::move(slot)) {}
    ~ReactiveSubscription() { End(); }

    ReactiveSubscription(ReactiveSubscription&&) noexcept = default;
    ReactiveSubscription& operator=(ReactiveSubscription&& other) noexcept {
        if (this != &other) {
            End();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    ReactiveSubscription(const ReactiveSubscription&) = delete;
    ReactiveSubscription& operator=(const ReactiveSubscription&) = delete;

    // The property drops ended slots the next time it is not notifying.
    void End() {
        if (auto slot = slot_.lock()) slot->active = false;
        slot_.reset();
    }
    bool IsActive() const {
        auto slot = slot_.lock();
        return slot && slot->active;
    }

private:
    std::weak_ptr<detail::ReactiveSlotBase> slot_;
};

}  // namespace engine
