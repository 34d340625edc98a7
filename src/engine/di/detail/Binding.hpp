#pragma once
// Internal pieces of the container: the binding record and the argument helpers
// that let FromNew and Inject pass resolved services the way a constructor asks.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/Lifecycle.hpp"
#include "engine/di/TypeKey.hpp"

namespace engine::di {
class Container;
}

namespace engine::di::detail {

// A resolved object, type-erased, and whether it was made for this request only.
struct Resolved {
    std::shared_ptr<void> object;
    bool transient = false;
};

struct LifecycleHooks {
    IInitializable* initializable = nullptr;
    ITickable* tickable = nullptr;
    ILateTickable* lateTickable = nullptr;
    IDisposable* disposable = nullptr;
};

template <class C>
constexpr bool kHasLifecycle = std::is_base_of_v<IInitializable, C> || std::is_base_of_v<ITickable, C> ||
                               std::is_base_of_v<ILateTickable, C> || std::is_base_of_v<IDisposable, C>;

template <class C>
LifecycleHooks HooksOf(C* object) {
    LifecycleHooks hooks;
    if constexpr (std::is_base_of_v<IInitializable, C>) hooks.initializable = object;
    if constexpr (std::is_base_of_v<ITickable, C>) hooks.tickable = object;
    if constexpr (std::is_base_of_v<ILateTickable, C>) hooks.lateTickable = object;
    if constexpr (std::is_base_of_v<IDisposable, C>) hooks.disposable = object;
    return hooks;
}

struct BindingRecord {
    enum class Source { None, New, Method, Instance, Forward };

    struct Contract {
        TypeKey type;
        // Turns the erased concrete object into the erased contract pointer.
        std::function<std::shared_ptr<void>(const std::shared_ptr<void>&)> cast;
    };

    int order = 0;
    std::vector<Contract> contracts;
    TypeKey concrete;  // the type serving the contracts (for a forward, its target)
    std::string id;
    Source source = Source::None;
    bool transient = false;
    bool nonLazy = false;
    bool hasLifecycle = false;  // the concrete type takes a lifecycle role
    std::function<Resolved(Container&)> make;
    std::function<LifecycleHooks(const std::shared_ptr<void>&)> hooks;
    std::shared_ptr<void> instance;  // a singleton once made
    bool creating = false;           // set while made: meeting it again is a cycle
};

// One dependency of FromNew: converts to `D&`, `D*` or `std::shared_ptr<D>`,
// whichever the constructor takes.
template <class D>
class DependencyArgument {
public:
    explicit DependencyArgument(std::shared_ptr<D> object) : object_(std::move(object)) {}
    operator D&() const { return *object_; }
    operator D*() const { return object_.get(); }
    operator std::shared_ptr<D>() const { return object_; }

private:
    std::shared_ptr<D> object_;
};

// The object made by FromNew beside the transient dependencies it received, so a
// constructor that keeps a reference to a transient never sees it destroyed.
template <class C>
struct Holder {
    template <class... A>
    explicit Holder(std::vector<std::shared_ptr<void>> keep, A&&... args)
        : kept(std::move(keep)), object(std::forward<A>(args)...) {}
    std::vector<std::shared_ptr<void>> kept;  // declared first: destroyed after the object
    C object;
};

// The service type behind a Construct parameter: T for T&, const T&, T*, std::shared_ptr<T>.
template <class P>
struct Dependency {
    using Type = std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<P>>>;
    static constexpr bool kShared = false;
};
template <class T>
struct SharedDependency {
    using Type = std::remove_cv_t<T>;
    static constexpr bool kShared = true;
};
template <class T>
struct Dependency<std::shared_ptr<T>> : SharedDependency<T> {};
template <class T>
struct Dependency<const std::shared_ptr<T>&> : SharedDependency<T> {};
template <class T>
struct Dependency<std::shared_ptr<T>&> : SharedDependency<T> {};

template <class T, class... Ts>
struct First {
    using Type = T;
};

}  // namespace engine::di::detail
