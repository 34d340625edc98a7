#pragma once
// EventDelegate<T>: a listener of events of type T that knows what it calls, so it can be found
// again to unsubscribe: two delegates are equal when they call the same member function on the
// same object (or the same free function). The object must outlive its subscriptions.

#include <functional>
#include <memory>

namespace vorel {

namespace detail {
class DelegateIdentity {
public:
    virtual ~DelegateIdentity() = default;
    virtual bool Equals(const DelegateIdentity& other) const = 0;
};

template <class Callee>
class CalleeIdentity final : public DelegateIdentity {
public:
    explicit CalleeIdentity(const void* object, Callee callee) : object_(object), callee_(callee) {}
    bool Equals(const DelegateIdentity& other) const override {
        const auto* same = dynamic_cast<const CalleeIdentity*>(&other);
        return same && same->object_ == object_ && same->callee_ == callee_;
    }

private:
    const void* object_;
    Callee callee_;
};
}  // namespace detail

template <class T>
class EventDelegate {
public:
    template <class O>
    EventDelegate(O& object, void (O::*method)(const T&))
        : call_([&object, method](const T& value) { (object.*method)(value); }),
          identity_(std::make_shared<detail::CalleeIdentity<void (O::*)(const T&)>>(&object, method)) {}
    EventDelegate(void (*function)(const T&))  // NOLINT: a free function reads as its delegate
        : call_(function), identity_(std::make_shared<detail::CalleeIdentity<void (*)(const T&)>>(nullptr, function)) {}

    void operator()(const T& value) const { call_(value); }
    bool operator==(const EventDelegate& other) const { return identity_->Equals(*other.identity_); }

private:
    std::function<void(const T&)> call_;
    std::shared_ptr<const detail::DelegateIdentity> identity_;
};

}  // namespace vorel
