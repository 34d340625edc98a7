/*
 * Ends a subscription by deactivating its slot, then dropping it from the channel.
 */
#include "engine/di/Subscription.hpp"

#include <algorithm>

namespace engine::di {

namespace detail {

void EndSlot(SignalSlot& slot) {
    if (!slot.active) return;
    slot.active = false;
    std::shared_ptr<SignalChannel> channel = slot.channel.lock();
    if (!channel) return;
    // FireErased indexes slots up to a fixed count, so erasing mid-fire would shift them; the
    // outermost fire sweeps later.
    if (channel->firing > 0) {
        channel->hasEnded = true;
        return;
    }
    std::erase_if(channel->slots, [&](const std::shared_ptr<SignalSlot>& s) { return s.get() == &slot; });
}

}  // namespace detail

void Subscription::End() {
    // The lock keeps the slot alive while EndSlot erases the channel's reference.
    if (std::shared_ptr<detail::SignalSlot> slot = slot_.lock()) detail::EndSlot(*slot);
    slot_.reset();
}

bool Subscription::IsActive() const {
    std::shared_ptr<detail::SignalSlot> slot = slot_.lock();
    return slot && slot->active;
}

}  // namespace engine::di
