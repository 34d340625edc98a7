#pragma once
// IEventBus: typed publish-subscribe by domain. A domain is any object, told apart by its address
// (a text domain by its value); the operations without one use the bus itself. Publish calls,
// synchronously and in subscription order, the listeners of exactly T in that domain; a listener
// that throws stops the publication and the failure reaches the publisher. Listeners subscribed or
// unsubscribed while a publication runs take effect from the next one.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "core/eventbus/EventDelegate.hpp"
#include "engine/di/TypeName.hpp"

namespace vorel {

class IEventBus {
public:
    virtual ~IEventBus() = default;

    template <class T, class D>
    void Subscribe(EventDelegate<T> listener, const D& domain) {
        SubscribeErased(typeid(T), DomainOf(domain), std::make_shared<const Listener<T>>(std::move(listener)));
    }
    template <class T>
    void Subscribe(EventDelegate<T> listener) {
        SubscribeErased(typeid(T), OwnDomain(), std::make_shared<const Listener<T>>(std::move(listener)));
    }
    template <class T, class D>
    void Unsubscribe(EventDelegate<T> listener, const D& domain) {
        UnsubscribeErased(typeid(T), DomainOf(domain), Listener<T>(std::move(listener)));
    }
    template <class T>
    void Unsubscribe(EventDelegate<T> listener) {
        UnsubscribeErased(typeid(T), OwnDomain(), Listener<T>(std::move(listener)));
    }
    template <class T, class D>
    void Publish(const T& eventData, const D& domain) {
        PublishErased(typeid(T), DomainOf(domain), &eventData);
    }
    template <class T>
    void Publish(const T& eventData) {
        PublishErased(typeid(T), OwnDomain(), &eventData);
    }

protected:
    // A domain as the bus keys it, with the text its warnings name it by.
    struct Domain {
        const void* address = nullptr;  // null for a text domain
        std::string text;
        bool operator<(const Domain& other) const {
            return address != other.address ? address < other.address : text < other.text;
        }
    };
    class ErasedListener {
    public:
        virtual ~ErasedListener() = default;
        virtual void Invoke(const void* eventData) const = 0;
        virtual bool Equals(const ErasedListener& other) const = 0;
    };

    virtual void SubscribeErased(std::type_index type, Domain domain,
                                 std::shared_ptr<const ErasedListener> listener) = 0;
    virtual void UnsubscribeErased(std::type_index type, Domain domain, const ErasedListener& listener) = 0;
    virtual void PublishErased(std::type_index type, Domain domain, const void* eventData) = 0;
    virtual Domain OwnDomain() const = 0;

    template <class D>
    static Domain DomainOf(const D& domain) {
        if constexpr (std::is_convertible_v<const D&, std::string_view>) {
            return {nullptr, std::string(std::string_view(domain))};
        } else {
            return {&domain, engine::di::TypeName<D>()};
        }
    }

private:
    template <class T>
    class Listener final : public ErasedListener {
    public:
        explicit Listener(EventDelegate<T> listener) : listener_(std::move(listener)) {}
        void Invoke(const void* eventData) const override { listener_(*static_cast<const T*>(eventData)); }
        bool Equals(const ErasedListener& other) const override {
            const auto* same = dynamic_cast<const Listener*>(&other);
            return same && same->listener_ == listener_;
        }

    private:
        EventDelegate<T> listener_;
    };
};

}  // namespace vorel
