#pragma once
// SignalBus: synchronous, typed signals of one container scope.
//
// Rules of the hierarchy (a container's bus has its parent container's bus as parent):
//  - A bus sees the signals declared on it and on every ancestor. Declaring a type
//    already declared on this bus is an error; declaring it on a child shadows the
//    parent's declaration inside the child's scope.
//  - A signal belongs to the nearest bus that declares it. Subscribing or firing on
//    any bus that sees it reaches that one declaration, so a signal of the main scope
//    fired by a main service reaches subscribers in a child scope, and the other way.
//  - A subscription made through a bus ends when that bus is destroyed, even when
//    the declaration lives on an ancestor.
//  - Fire calls subscribers synchronously, in subscription order. A subscriber added
//    during a fire is not called by that fire; one ended during a fire is not called
//    afterwards by it. A nested fire of the same signal runs fully before the outer
//    one continues. An exception from a subscriber stops the fire and reaches the firer.
//  - Firing or subscribing to an undeclared signal is a programming error
//    (std::logic_error); TryFire ignores an undeclared signal.
//  - Firing a declared signal that has no subscriber logs a warning, unless it was
//    declared with OptionalSubscriber().

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/Subscription.hpp"
#include "engine/di/TypeKey.hpp"
#include "engine/di/detail/SignalChannel.hpp"

namespace engine::di {

// Returned by DeclareSignal to refine the declaration.
class SignalDeclaration {
public:
    // Firing with nobody listening is then accepted silently.
    SignalDeclaration& OptionalSubscriber() {
        channel_->optionalSubscriber = true;
        return *this;
    }

private:
    friend class SignalBus;
    explicit SignalDeclaration(std::shared_ptr<detail::SignalChannel> channel) : channel_(std::move(channel)) {}
    std::shared_ptr<detail::SignalChannel> channel_;
};

// Typed publish-subscribe of one scope, hierarchical through its parent bus.
class SignalBus {
public:
    SignalBus() = default;
    explicit SignalBus(SignalBus* parent);
    ~SignalBus();

    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    SignalBus* Parent() const { return parent_; }

    template <class S>
    SignalDeclaration DeclareSignal() {
        return DeclareErased(TypeKeyOf<S>());
    }

    // Declared here or on an ancestor.
    template <class S>
    bool IsDeclared() const {
        return FindChannel(TypeKeyOf<S>()) != nullptr;
    }

    // fn takes `const S&` or nothing.
    template <class S, class F>
    [[nodiscard]] Subscription Subscribe(F fn) {
        std::function<void(const void*)> call;
        if constexpr (std::is_invocable_v<F&, const S&>) {
            call = [f = std::move(fn)](const void* s) mutable { f(*static_cast<const S*>(s)); };
        } else {
            static_assert(std::is_invocable_v<F&>, "a subscriber takes const S& or nothing");
            call = [f = std::move(fn)](const void*) mutable { f(); };
        }
        return SubscribeErased(TypeKeyOf<S>(), std::move(call));
    }

    // Live subscriptions made through this bus, plus those made through descendant buses on
    // signals declared here; one ended during a fire is not counted though it waits in the
    // list until the fire ends. Walks the subscribers: meant for checks and tests, not frames.
    std::size_t SubscriptionCount() const { return CountErased(std::nullopt); }
    // The same for one signal type; 0 when this bus does not see S.
    template <class S>
    std::size_t SubscriptionCount() const {
        return CountErased(TypeKeyOf<S>());
    }

    // Ends a subscription made through this bus; an ended or foreign handle is a programming error.
    void Unsubscribe(Subscription& subscription);
    // The quiet form: false when the handle was ended or belongs to another bus.
    bool TryUnsubscribe(Subscription& subscription);

    template <class S>
    void Fire(const S& signal) {
        FireErased(TypeKeyOf<S>(), &signal, true);
    }
    template <class S>
    void Fire() {
        Fire(S{});
    }

    // Like Fire, but an undeclared signal is ignored; returns whether it was declared.
    template <class S>
    bool TryFire(const S& signal) {
        return FireErased(TypeKeyOf<S>(), &signal, false);
    }
    template <class S>
    bool TryFire() {
        return TryFire(S{});
    }

private:
    SignalDeclaration DeclareErased(TypeKey type);
    Subscription SubscribeErased(TypeKey type, std::function<void(const void*)> call);
    bool FireErased(TypeKey type, const void* signal, bool required);
    std::shared_ptr<detail::SignalChannel> FindChannel(TypeKey type) const;
    std::size_t CountErased(std::optional<TypeKey> type) const;
    bool Owns(const Subscription& subscription) const;

    SignalBus* parent_ = nullptr;
    std::vector<SignalBus*> children_;
    std::unordered_map<TypeKey, std::shared_ptr<detail::SignalChannel>, TypeKeyHash> channels_;
    std::vector<std::weak_ptr<detail::SignalSlot>> subscribed_;  // made through this bus, ended with it
    std::size_t pruneAt_ = 32;
};

}  // namespace engine::di
