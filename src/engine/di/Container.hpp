#pragma once
// Container: the services of one scope, their bindings, signals, factories, pools
// and lifecycle. It knows nothing of scenes; its owner drives it:
//   install (Bind..., DeclareSignal, Install) -> Initialize() -> Tick()/LateTick() each frame -> Dispose().
//
// Index
//   BindingBuilder   Bind<I...>() / BindInterfacesAndSelfTo<T, I...>() and their From/As/With options
//   FactoryBinding   BindFactory<T, Args...>() to new objects, a method or a memory pool
//   Container        resolve, inject, lifecycle
//
// Binding rules
//   - Bind<I>().To<T>() alone forwards I to T's own binding (one object, T's scope and lifecycle);
//     Bind<I>().To<T>().FromNew<Deps...>() makes a T for this binding instead.
//   - Bind<T>() with no source makes T with its default constructor when it has one.
//   - FromNew<Deps...>() resolves each listed type from the container (and its parents) and passes
//     them in that order; a constructor may take each as D&, D* or std::shared_ptr<D>.
//   - AsSingle is the default; AsTransient makes a new object per request.
//   - An id set by WithId must be asked for: Resolve<T>("Classic"); a binding without one answers
//     Resolve<T>() only.
//   - Resolve looks in this container, then in the parent chain. Two matching bindings in one
//     container are ambiguous for Resolve; ResolveAll returns them all, this container's first.
//   - Binding after Initialize is an error.
// Lifecycle rules
//   - The container drives IInitializable/ITickable/ILateTickable/IDisposable of the singletons it
//     makes (FromNew, FromMethod). Instances it was given and transients are their owner's affair.
//   - Initialize makes every such singleton and every NonLazy binding, in binding order, then calls
//     Initialize on them in binding order, whatever order they were made in.
//   - Tick and LateTick run in binding order; Dispose runs in reverse binding order, disposes child
//     containers first, then releases the singletons. Only initialized services are disposed.
//   - A child initializes after its parent (an error otherwise) and is disposed before it.
// Diagnostics
//   - Bindings() lists this container's bindings in binding order; InitializeOrder() names the
//     services whose Initialize it called, in that order; ResolveEveryBinding() makes what each
//     binding serves, so a composition test finds a missing dependency before a player does.

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/di/Factory.hpp"
#include "engine/di/Installer.hpp"
#include "engine/di/Lifecycle.hpp"
#include "engine/di/MemoryPool.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/di/TypeKey.hpp"
#include "engine/di/TypeName.hpp"
#include "engine/di/detail/Binding.hpp"

namespace engine::di {

// =====================================================================================
// BindingBuilder: options of one binding; C is the concrete type, Cs the contracts.
// =====================================================================================
template <class C, class... Cs>
class BindingBuilder {
public:
    // Serve the contracts with T; alone, it forwards to T's own binding.
    template <class T>
    BindingBuilder<T, Cs...> To();

    // Make C from the listed services, resolved from the container.
    template <class... Deps>
    BindingBuilder& FromNew();

    // Serve an object the caller made; the container shares its ownership.
    BindingBuilder& FromInstance(std::shared_ptr<C> instance);
    // Serve an object the caller owns and keeps alive longer than the container.
    BindingBuilder& FromInstance(C& instance);

    // Make C with a method; the container passed is the one holding the binding.
    BindingBuilder& FromMethod(std::function<std::shared_ptr<C>(Container&)> method);

    BindingBuilder& AsSingle() {
        record_.transient = false;
        return *this;
    }
    BindingBuilder& AsTransient() {
        record_.transient = true;
        return *this;
    }
    BindingBuilder& WithId(std::string id) {
        record_.id = std::move(id);
        return *this;
    }
    // Make the singleton at Initialize even when nothing asks for it.
    BindingBuilder& NonLazy() {
        record_.nonLazy = true;
        return *this;
    }

private:
    friend class Container;
    template <class, class...>
    friend class BindingBuilder;
    template <class, class...>
    friend class FactoryBinding;

    BindingBuilder(Container& container, detail::BindingRecord& record) : container_(container), record_(record) {}
    void SetConcrete();

    Container& container_;
    detail::BindingRecord& record_;
};

// =====================================================================================
// FactoryBinding: a Factory<T, Args...> singleton, with its source.
// =====================================================================================
template <class T, class... Args>
class FactoryBinding {
public:
    // Each Create makes T(deps..., args...), resolving Deps at that moment.
    template <class... Deps>
    FactoryBinding& FromNew();
    // Each Create calls the method.
    FactoryBinding& FromMethod(typename Factory<T, Args...>::Method method);
    // Each Create spawns from a MemoryPool<T, Args...>, bound beside the factory under the
    // same id so that items can be despawned; the pool is built when first asked for.
    FactoryBinding& FromPool(typename MemoryPool<T, Args...>::Hooks hooks, MemoryPoolSettings settings = {});
    FactoryBinding& WithId(std::string id);

private:
    friend class Container;
    FactoryBinding(Container& container, detail::BindingRecord& record) : container_(container), record_(record) {}

    Container& container_;
    detail::BindingRecord& record_;
    detail::BindingRecord* pool_ = nullptr;
};

// =====================================================================================
// Container
// =====================================================================================
// The services of one scope; resolves through its parent.
class Container {
public:
    Container();
    // The parent must outlive the child; a child is disposed with its parent at the latest.
    explicit Container(Container& parent);
    ~Container();

    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return parent_; }
    // This scope's signal bus; its parent is the parent container's bus. Also resolvable as SignalBus.
    SignalBus& Bus() { return bus_; }

    // ---- Binding -------------------------------------------------------------------
    // One binding serving every listed contract with a single object.
    template <class... Cs>
    BindingBuilder<typename detail::First<Cs...>::Type, Cs...> Bind();

    // T under its own type and the listed interfaces (C++ cannot list them for us).
    template <class T, class... Is>
    BindingBuilder<T, T, Is...> BindInterfacesAndSelfTo() {
        return Bind<T, Is...>();
    }

    template <class T, class... Args>
    FactoryBinding<T, Args...> BindFactory();

    template <class S>
    SignalDeclaration DeclareSignal() {
        RequireInstalling("DeclareSignal");
        return bus_.DeclareSignal<S>();
    }

    void Install(Installer& installer);
    template <class TInstaller, class... A>
    void Install(A&&... args) {
        TInstaller installer(std::forward<A>(args)...);
        Install(installer);
    }

    // ---- Resolving -----------------------------------------------------------------
    // Throws std::logic_error naming the type (and the chain being resolved) when nothing is bound.
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(ResolveEntry(TypeKeyOf<T>(), id, true).object);
    }
    // Null when nothing is bound; a binding that fails to make its object still throws.
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(ResolveEntry(TypeKeyOf<T>(), id, false).object);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {}) {
        std::vector<std::shared_ptr<T>> all;
        for (auto& object : ResolveAllErased(TypeKeyOf<T>(), id)) {
            all.push_back(std::static_pointer_cast<T>(std::move(object)));
        }
        return all;
    }
    // Bound here or in a parent.
    template <class T>
    bool HasBinding(std::string_view id = {}) const {
        return HasBindingErased(TypeKeyOf<T>(), id);
    }

    // Calls object.Construct(...) with each parameter resolved. A transient passed by
    // reference or pointer is kept alive by the container, since the object may keep it.
    template <class O>
    void Inject(O& object) {
        InjectWith(object, &O::Construct);
    }

    // ---- Diagnostics ---------------------------------------------------------------
    // One binding as it was made: the concrete type serving it (for a forward, its target).
    struct BindingInfo {
        std::string concreteName;
        bool forward = false;  // To<T>() alone: served by T's own binding
    };
    // This container's bindings (not its parents'), in binding order.
    std::vector<BindingInfo> Bindings() const;
    // Makes what every binding of this container serves: a singleton once, a transient once (then
    // dropped), a factory binding its factory and not a product. Throws as Resolve does, naming the
    // binding and the chain that failed.
    void ResolveEveryBinding();
    // The concrete types whose Initialize this container called, in the order it called them.
    std::vector<std::string> InitializeOrder() const;

    // ---- Lifecycle -----------------------------------------------------------------
    void Initialize();
    void Tick();
    void LateTick();
    // Idempotent; the destructor calls it.
    void Dispose();
    bool IsInitialized() const { return state_ == State::Initialized; }
    bool IsDisposed() const { return state_ == State::Disposed; }

private:
    template <class, class...>
    friend class BindingBuilder;
    template <class, class...>
    friend class FactoryBinding;

    enum class State { Installing, Initialized, Disposing, Disposed };
    struct LifecycleEntry {
        int order = 0;
        std::shared_ptr<void> object;
        detail::LifecycleHooks hooks;
        bool initialized = false;
    };

    detail::BindingRecord& AddRecord();
    void RequireInstalling(const char* what) const;
    // The bindings of one contract type in this container, in binding order: each record with the
    // place of that contract in its list.
    using IndexEntries = std::vector<std::pair<detail::BindingRecord*, std::size_t>>;
    const IndexEntries* Bindings(const TypeKey& type) const;
    detail::Resolved ResolveEntry(const TypeKey& type, std::string_view id, bool required);
    std::vector<std::shared_ptr<void>> ResolveAllErased(const TypeKey& type, std::string_view id);
    bool HasBindingErased(const TypeKey& type, std::string_view id) const;
    detail::Resolved Produce(detail::BindingRecord& record);

    template <class D>
    detail::DependencyArgument<D> DependencyFor(std::vector<std::shared_ptr<void>>& keep) {
        static_assert(std::is_same_v<D, std::remove_cvref_t<D>>, "list dependencies as plain types: FromNew<Bus>()");
        detail::Resolved resolved = ResolveEntry(TypeKeyOf<D>(), {}, true);
        if (resolved.transient) keep.push_back(resolved.object);
        return detail::DependencyArgument<D>(std::static_pointer_cast<D>(resolved.object));
    }

    // What a Construct parameter is resolved into and held as for the call.
    template <class P>
    using InjectHeld =
        std::conditional_t<detail::Dependency<P>::kShared, std::shared_ptr<typename detail::Dependency<P>::Type>, P>;

    template <class P>
    InjectHeld<P> InjectArgument() {
        using D = typename detail::Dependency<P>::Type;
        detail::Resolved resolved = ResolveEntry(TypeKeyOf<D>(), {}, true);
        auto object = std::static_pointer_cast<D>(resolved.object);
        if constexpr (detail::Dependency<P>::kShared) {
            return object;
        } else {
            if (resolved.transient) keepAlive_.push_back(resolved.object);
            if constexpr (std::is_pointer_v<std::remove_cvref_t<P>>) {
                return object.get();
            } else {
                return *object;
            }
        }
    }

    template <class O, class B, class R, class... P>
    void InjectWith(O& object, R (B::*construct)(P...)) {
        static_assert(std::is_base_of_v<B, O>);
        // Braced so the arguments resolve left to right.
        std::tuple<InjectHeld<P>...> arguments{InjectArgument<P>()...};
        std::apply([&](auto&&... a) { (object.*construct)(std::forward<decltype(a)>(a)...); }, std::move(arguments));
    }

    std::weak_ptr<void> AliveToken() const { return alive_; }

    // Declared first so services can still use the bus while they are released.
    SignalBus bus_;
    Container* parent_ = nullptr;
    std::vector<Container*> children_;
    std::vector<std::unique_ptr<detail::BindingRecord>> bindings_;
    // bindings_ by contract type; made again on the first lookup after a binding changed.
    mutable std::unordered_map<TypeKey, IndexEntries, TypeKeyHash> index_;
    mutable bool indexStale_ = true;
    std::vector<LifecycleEntry> lifecycle_;
    std::vector<std::shared_ptr<void>> keepAlive_;
    std::vector<TypeKey> initializeOrder_;                   // named only when asked
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // factories check it before using us
    State state_ = State::Installing;
};

// =====================================================================================
// Template definitions
// =====================================================================================

template <class... Cs>
BindingBuilder<typename detail::First<Cs...>::Type, Cs...> Container::Bind() {
    static_assert(sizeof...(Cs) > 0, "Bind needs at least one contract");
    using C = typename detail::First<Cs...>::Type;
    RequireInstalling("Bind");
    detail::BindingRecord& record = AddRecord();
    BindingBuilder<C, Cs...> builder(*this, record);
    if constexpr ((std::is_convertible_v<C*, Cs*> && ...)) {
        builder.SetConcrete();
        if constexpr (std::is_default_constructible_v<C>) builder.template FromNew<>();
    } else {
        (record.contracts.push_back({TypeKeyOf<Cs>(), nullptr}), ...);
    }
    return builder;
}

template <class C, class... Cs>
void BindingBuilder<C, Cs...>::SetConcrete() {
    static_assert((std::is_convertible_v<C*, Cs*> && ...), "the concrete type must derive from every contract");
    record_.contracts.clear();
    (record_.contracts.push_back({TypeKeyOf<Cs>(),
                                  [](const std::shared_ptr<void>& object) -> std::shared_ptr<void> {
                                      std::shared_ptr<Cs> contract = std::static_pointer_cast<C>(object);
                                      return contract;
                                  }}),
     ...);
    record_.concrete = TypeKeyOf<C>();
    container_.indexStale_ = true;
    record_.hasLifecycle = detail::kHasLifecycle<C>;
    record_.hooks = [](const std::shared_ptr<void>& object) { return detail::HooksOf(static_cast<C*>(object.get())); };
}

template <class C, class... Cs>
template <class T>
BindingBuilder<T, Cs...> BindingBuilder<C, Cs...>::To() {
    BindingBuilder<T, Cs...> next(container_, record_);
    next.SetConcrete();
    record_.source = detail::BindingRecord::Source::Forward;
    record_.hasLifecycle = false;  // T's own binding drives it
    record_.make = [](Container& c) { return c.ResolveEntry(TypeKeyOf<T>(), {}, true); };
    return next;
}

template <class C, class... Cs>
template <class... Deps>
BindingBuilder<C, Cs...>& BindingBuilder<C, Cs...>::FromNew() {
    SetConcrete();
    record_.source = detail::BindingRecord::Source::New;
    record_.make = [](Container& c) {
        std::vector<std::shared_ptr<void>> keep;
        // Braced so the dependencies resolve in the order they are listed.
        std::tuple<detail::DependencyArgument<Deps>...> arguments{c.template DependencyFor<Deps>(keep)...};
        auto holder = std::apply([&](auto&... a) { return std::make_shared<detail::Holder<C>>(std::move(keep), a...); },
                                 arguments);
        std::shared_ptr<C> object(holder, &holder->object);
        return detail::Resolved{std::move(object), false};
    };
    return *this;
}

template <class C, class... Cs>
BindingBuilder<C, Cs...>& BindingBuilder<C, Cs...>::FromInstance(std::shared_ptr<C> instance) {
    if (!instance) throw std::logic_error("engine::di: FromInstance of " + TypeName<C>() + " with no object");
    SetConcrete();
    record_.source = detail::BindingRecord::Source::Instance;
    record_.hasLifecycle = false;
    record_.make = [instance = std::move(instance)](Container&) { return detail::Resolved{instance, false}; };
    return *this;
}

template <class C, class... Cs>
BindingBuilder<C, Cs...>& BindingBuilder<C, Cs...>::FromInstance(C& instance) {
    // Aliasing an empty owner: the pointer is served, nothing is owned.
    return FromInstance(std::shared_ptr<C>(std::shared_ptr<void>(), &instance));
}

template <class C, class... Cs>
BindingBuilder<C, Cs...>& BindingBuilder<C, Cs...>::FromMethod(std::function<std::shared_ptr<C>(Container&)> method) {
    SetConcrete();
    record_.source = detail::BindingRecord::Source::Method;
    record_.make = [method = std::move(method)](Container& c) {
        std::shared_ptr<C> object = method(c);
        if (!object) throw std::logic_error("engine::di: method bound for " + TypeName<C>() + " made nothing");
        return detail::Resolved{std::move(object), false};
    };
    return *this;
}

template <class T, class... Args>
FactoryBinding<T, Args...> Container::BindFactory() {
    RequireInstalling("BindFactory");
    detail::BindingRecord& record = AddRecord();
    BindingBuilder<Factory<T, Args...>, Factory<T, Args...>> builder(*this, record);
    builder.SetConcrete();
    return FactoryBinding<T, Args...>(*this, record);
}

template <class T, class... Args>
template <class... Deps>
FactoryBinding<T, Args...>& FactoryBinding<T, Args...>::FromNew() {
    BindingBuilder<Factory<T, Args...>, Factory<T, Args...>>(container_, record_).FromMethod([](Container& c) {
        std::weak_ptr<void> alive = c.AliveToken();
        return std::make_shared<Factory<T, Args...>>([&c, alive](Args... args) {
            if (alive.expired())
                throw std::logic_error("engine::di: factory of " + TypeName<T>() + " used after its container");
            std::vector<std::shared_ptr<void>> keep;
            std::tuple<detail::DependencyArgument<Deps>...> deps{c.template DependencyFor<Deps>(keep)...};
            auto holder = std::apply(
                [&](auto&... d) {
                    return std::make_shared<detail::Holder<T>>(std::move(keep), d..., std::forward<Args>(args)...);
                },
                deps);
            return std::shared_ptr<T>(holder, &holder->object);
        });
    });
    return *this;
}

template <class T, class... Args>
FactoryBinding<T, Args...>& FactoryBinding<T, Args...>::FromMethod(typename Factory<T, Args...>::Method method) {
    BindingBuilder<Factory<T, Args...>, Factory<T, Args...>>(container_, record_)
        .FromInstance(std::make_shared<Factory<T, Args...>>(std::move(method)));
    return *this;
}

template <class T, class... Args>
FactoryBinding<T, Args...>& FactoryBinding<T, Args...>::FromPool(typename MemoryPool<T, Args...>::Hooks hooks,
                                                                 MemoryPoolSettings settings) {
    using Pool = MemoryPool<T, Args...>;
    if (!pool_) {
        pool_ = &container_.AddRecord();
        pool_->id = record_.id;
    }
    BindingBuilder<Pool, Pool>(container_, *pool_).FromMethod([hooks = std::move(hooks), settings](Container&) {
        return std::make_shared<Pool>(hooks, settings);
    });
    detail::BindingRecord& poolRecord = *pool_;
    BindingBuilder<Factory<T, Args...>, Factory<T, Args...>>(container_, record_)
        .FromMethod([&poolRecord](Container& c) {
            // Straight to the pool's own record: another pool of the same type cannot be taken for it.
            auto pool = std::static_pointer_cast<Pool>(c.Produce(poolRecord).object);
            return std::make_shared<Factory<T, Args...>>(
                [pool](Args... args) { return pool->Spawn(std::forward<Args>(args)...); });
        });
    return *this;
}

template <class T, class... Args>
FactoryBinding<T, Args...>& FactoryBinding<T, Args...>::WithId(std::string id) {
    if (pool_) pool_->id = id;
    record_.id = std::move(id);
    return *this;
}

}  // namespace engine::di
