#include "engine/di/SignalBus.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.hpp"

namespace engine::di {

SignalBus::SignalBus(SignalBus* parent) : parent_(parent) {
    if (parent_) parent_->children_.push_back(this);
}

SignalBus::~SignalBus() {
    for (auto& weak : subscribed_) {
        if (std::shared_ptr<detail::SignalSlot> slot = weak.lock()) detail::EndSlot(*slot);
    }
    // A child that outlives us must not reach a destroyed parent.
    for (SignalBus* child : children_) child->parent_ = nullptr;
    if (parent_) std::erase(parent_->children_, this);
}

SignalDeclaration SignalBus::DeclareErased(TypeKey type) {
    if (channels_.contains(type)) throw std::logic_error("engine::di: signal " + type.Name() + " is already declared");
    auto channel = std::make_shared<detail::SignalChannel>(type);
    channels_.emplace(type, channel);
    return SignalDeclaration(std::move(channel));
}

std::shared_ptr<detail::SignalChannel> SignalBus::FindChannel(TypeKey type) const {
    for (const SignalBus* bus = this; bus; bus = bus->parent_) {
        auto found = bus->channels_.find(type);
        if (found != bus->channels_.end()) return found->second;
    }
    return nullptr;
}

Subscription SignalBus::SubscribeErased(TypeKey type, std::function<void(const void*)> call) {
    std::shared_ptr<detail::SignalChannel> channel = FindChannel(type);
    if (!channel) throw std::logic_error("engine::di: subscribing to undeclared signal " + type.Name());
    auto slot = std::make_shared<detail::SignalSlot>();
    slot->call = std::move(call);
    slot->channel = channel;
    slot->owner = this;
    channel->slots.push_back(slot);
    // Handles that ended leave expired entries; drop them now and then so a bus that
    // subscribes and ends repeatedly does not grow without bound.
    if (subscribed_.size() >= pruneAt_) {
        std::erase_if(subscribed_, [](const auto& w) { return w.expired(); });
        pruneAt_ = std::max<std::size_t>(32, subscribed_.size() * 2);
    }
    subscribed_.push_back(slot);
    return Subscription(slot);
}

std::size_t SignalBus::CountErased(std::optional<TypeKey> type) const {
    std::size_t count = 0;
    // Everything on our own declarations, whichever bus below subscribed it.
    for (const auto& [declared, channel] : channels_) {
        if (type && declared != *type) continue;
        count += static_cast<std::size_t>(
            std::count_if(channel->slots.begin(), channel->slots.end(), [](const auto& s) { return s->active; }));
    }
    // What we subscribed on an ancestor's declaration (or on one we shadowed only later).
    for (const auto& weak : subscribed_) {
        std::shared_ptr<detail::SignalSlot> slot = weak.lock();
        if (!slot || !slot->active) continue;
        std::shared_ptr<detail::SignalChannel> channel = slot->channel.lock();
        if (!channel || (type && channel->type != *type)) continue;
        auto own = channels_.find(channel->type);
        if (own == channels_.end() || own->second != channel) ++count;
    }
    return count;
}

bool SignalBus::Owns(const Subscription& subscription) const {
    std::shared_ptr<detail::SignalSlot> slot = subscription.slot_.lock();
    return slot && slot->active && slot->owner == this;
}

void SignalBus::Unsubscribe(Subscription& subscription) {
    if (!Owns(subscription))
        throw std::logic_error("engine::di: unsubscribing a subscription that is not active on this bus");
    subscription.End();
}

bool SignalBus::TryUnsubscribe(Subscription& subscription) {
    if (!Owns(subscription)) return false;
    subscription.End();
    return true;
}

bool SignalBus::FireErased(TypeKey type, const void* signal, bool required) {
    // Held for the whole fire: a subscriber may destroy the scope that declared the signal.
    std::shared_ptr<detail::SignalChannel> channel = FindChannel(type);
    if (!channel) {
        if (required) throw std::logic_error("engine::di: fired undeclared signal " + type.Name());
        return false;
    }
    // Only the subscribers present now take part in this fire.
    const std::size_t count = channel->slots.size();
    if (!channel->optionalSubscriber &&
        std::none_of(channel->slots.begin(), channel->slots.end(), [](const auto& s) { return s->active; })) {
        Log::Warning("SignalBus: " + type.Name() + " fired with no subscriber");
    }
    struct FiringScope {
        detail::SignalChannel& channel;
        explicit FiringScope(detail::SignalChannel& c) : channel(c) { ++channel.firing; }
        ~FiringScope() {
            if (--channel.firing == 0 && channel.hasEnded) {
                std::erase_if(channel.slots, [](const auto& s) { return !s->active; });
                channel.hasEnded = false;
            }
        }
    } scope(*channel);
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::SignalSlot> slot = channel->slots[i];  // alive even if it ends itself
        if (slot->active) slot->call(signal);
    }
    return true;
}

}  // namespace engine::di
