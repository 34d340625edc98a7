/*
 * Checks the dependency container from binding to disposal. Bind records how a type is made,
 * Initialize checks the bindings and closes the container to new ones, and Resolve makes objects
 * on request, looks in the parent when the container itself has no binding, and reports failures
 * as std::logic_error with the chain of types that led there. The small types at the top and
 * between the tests serve as services and consumers, and most checks compare addresses to tell a
 * shared object from a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/di/Container.hpp"

namespace {

using engine::di::Container;
using engine::di::SignalBus;

struct ISoundService {
    virtual ~ISoundService() = default;
    virtual std::string Name() const = 0;
};
struct SoundService : ISoundService {
    std::string Name() const override { return "sound"; }
};

// Takes its dependencies the three ways a constructor may: reference, shared_ptr, pointer.
struct SoundManager {
    // The raw pointer owns nothing; it stays valid here because the shared_ptr beside it holds the
    // same object.
    SoundManager(SignalBus& bus, std::shared_ptr<ISoundService> sound, ISoundService* again)
        : bus(bus), sound(std::move(sound)), again(again) {}
    SignalBus& bus;
    std::shared_ptr<ISoundService> sound;
    ISoundService* again;
};

// Counts default constructions in a static shared by all the tests, so a test that reads the count
// has to reset it first.
struct Counter {
    Counter() { ++made; }
    static inline int made = 0;
};

// Returns the message of a std::logic_error, or an empty text if nothing was thrown, in which a
// search for the expected words then fails. An exception of another kind passes through and fails
// the test.
std::string ThrownBy(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

TEST(Container, FromNewResolvesTheListedDependenciesInOrder) {
    Container c;
    // An empty list means the default constructor. No scope is named, and the equal pointers below
    // show that such a binding is shared like a single one.
    c.Bind<ISoundService>().To<SoundService>().FromNew<>();
    // The list gives the types to look up, and the constructor decides the form in which each
    // arrives. SignalBus needs no binding, since the container supplies its own bus.
    c.Bind<SoundManager>().FromNew<SignalBus, ISoundService, ISoundService>().AsSingle();
    c.Initialize();
    auto manager = c.Resolve<SoundManager>();
    EXPECT_EQ(&manager->bus, &c.Bus());
    EXPECT_EQ(manager->sound, c.Resolve<ISoundService>());
    EXPECT_EQ(manager->again, manager->sound.get());
    EXPECT_EQ(manager->sound->Name(), "sound");
}

TEST(Container, SingleSharesOneObjectTransientMakesOnePerRequest) {
    Counter::made = 0;
    Container c;
    c.Bind<Counter>().WithId("single").AsSingle();
    c.Bind<Counter>().WithId("transient").AsTransient();
    c.Initialize();
    EXPECT_EQ(Counter::made, 0);  // nothing asked, nothing made
    EXPECT_EQ(c.Resolve<Counter>("single"), c.Resolve<Counter>("single"));
    // Both results live until the comparison is done, so the second object cannot reuse the first
    // one's address and look equal.
    EXPECT_NE(c.Resolve<Counter>("transient"), c.Resolve<Counter>("transient"));
    // One for the single binding, however often it is asked for, and two for the transient one.
    EXPECT_EQ(Counter::made, 3);
}

TEST(Container, IdsSeparateBindingsOfOneType) {
    Container c;
    auto classic = std::make_shared<SoundService>();
    auto daily = std::make_shared<SoundService>();
    c.Bind<ISoundService>().To<SoundService>().FromInstance(classic).WithId("Classic");
    c.Bind<ISoundService>().To<SoundService>().FromInstance(daily).WithId("Daily");
    c.Initialize();
    EXPECT_EQ(c.Resolve<ISoundService>("Classic"), classic);
    EXPECT_EQ(c.Resolve<ISoundService>("Daily"), daily);
    // TryResolve answers a missing binding with null where Resolve throws; the two bindings with
    // ids do not count for a request without one.
    EXPECT_EQ(c.TryResolve<ISoundService>(), nullptr);  // an id must be asked for
    EXPECT_FALSE(c.HasBinding<ISoundService>());
    EXPECT_TRUE(c.HasBinding<ISoundService>("Daily"));
}

TEST(Container, ToAloneForwardsToTheConcreteBinding) {
    Container c;
    c.Bind<SoundService>().AsSingle();
    // With To and no source, the request is passed on to the binding of SoundService. The id
    // belongs to the interface's binding only: the target is found without it.
    c.Bind<ISoundService>().To<SoundService>().WithId("Classic");
    c.Initialize();
    EXPECT_EQ(c.Resolve<ISoundService>("Classic"), c.Resolve<SoundService>());
}

TEST(Container, InterfacesAndSelfShareOneObject) {
    struct IOther {
        virtual ~IOther() = default;
    };
    struct Both : ISoundService, IOther {
        std::string Name() const override { return "both"; }
    };
    Container c;
    c.BindInterfacesAndSelfTo<Both, ISoundService, IOther>().AsSingle();
    c.Initialize();
    auto self = c.Resolve<Both>();
    // An object with two bases holds them at different addresses, so each interface pointer is
    // compared with the cast that makes the same adjustment.
    EXPECT_EQ(c.Resolve<ISoundService>().get(), static_cast<ISoundService*>(self.get()));
    EXPECT_EQ(c.Resolve<IOther>().get(), static_cast<IOther*>(self.get()));
}

TEST(Container, FromMethodGetsTheBindingsContainer) {
    Container parent;
    parent.Bind<ISoundService>().To<SoundService>().FromNew<>();
    Container* seen = nullptr;
    // The method receives the container that holds the binding, not the one that was asked.
    // Otherwise a shared object of the parent could be built from a child's services and outlive
    // them.
    parent.Bind<SoundManager>().FromMethod([&](Container& c) {
        seen = &c;
        auto sound = c.Resolve<ISoundService>();
        return std::make_shared<SoundManager>(c.Bus(), sound, sound.get());
    });
    parent.Initialize();
    Container child(parent);
    child.Initialize();
    auto manager = child.Resolve<SoundManager>();
    EXPECT_EQ(seen, &parent);
    EXPECT_EQ(&manager->bus, &parent.Bus());  // a parent singleton is made in the parent's scope
}

TEST(Container, ResolvesThroughTheParentAndTheChildShadowsIt) {
    Container parent;
    auto parentSound = std::make_shared<SoundService>();
    parent.Bind<ISoundService>().To<SoundService>().FromInstance(parentSound);
    parent.Bind<Counter>().AsSingle();
    parent.Initialize();
    Container child(parent);
    auto childSound = std::make_shared<SoundService>();
    child.Bind<ISoundService>().To<SoundService>().FromInstance(childSound);
    child.Initialize();

    // The child has no Counter of its own, so the request goes up and both get the parent's single
    // object.
    EXPECT_EQ(child.Resolve<Counter>(), parent.Resolve<Counter>());
    EXPECT_EQ(child.Resolve<ISoundService>(), childSound);
    EXPECT_EQ(parent.Resolve<ISoundService>(), parentSound);
    // The bus and the container itself are never taken from the parent: each container answers
    // with its own.
    EXPECT_EQ(child.Resolve<SignalBus>().get(), &child.Bus());
    EXPECT_EQ(child.Resolve<Container>().get(), &child);
    EXPECT_EQ(child.ResolveAll<ISoundService>(),
              (std::vector<std::shared_ptr<ISoundService>>{childSound, parentSound}));  // own bindings first
}

TEST(Container, ResolveAllKeepsBindingOrderAndAmbiguousResolveFails) {
    Container c;
    auto a = std::make_shared<SoundService>();
    auto b = std::make_shared<SoundService>();
    c.Bind<ISoundService>().To<SoundService>().FromInstance(a);
    c.Bind<ISoundService>().To<SoundService>().FromInstance(b);
    c.Initialize();
    EXPECT_EQ(c.ResolveAll<ISoundService>(), (std::vector<std::shared_ptr<ISoundService>>{a, b}));
    // Two bindings suit a request for all, but a request for one throws instead of picking the
    // first or the last.
    EXPECT_NE(ThrownBy([&] { c.Resolve<ISoundService>(); }).find("bound more than once"), std::string::npos);
    // Asking for all of an unbound type is no error and gives an empty list.
    EXPECT_TRUE(c.ResolveAll<Counter>().empty());
}

TEST(Container, MissingBindingNamesTheTypeAndWhoNeededIt) {
    // Initialize is not called in this test: Resolve works without it, and the container must stay
    // open for the binding added near the end.
    Container c;
    c.Bind<SoundManager>().FromNew<SignalBus, ISoundService, ISoundService>();
    c.Bind<Counter>().AsSingle();
    EXPECT_EQ(c.TryResolve<ISoundService>(), nullptr);
    EXPECT_NE(ThrownBy([&] { c.Resolve<ISoundService>(); }).find("no binding for ISoundService"), std::string::npos);
    const std::string message = ThrownBy([&] { c.Resolve<SoundManager>(); });
    EXPECT_NE(message.find("no binding for ISoundService, needed by SoundManager"), std::string::npos) << message;
    Container named;
    named.Bind<SoundManager>().FromNew<SignalBus, ISoundService, ISoundService>().WithId("Loud");
    const std::string byId = ThrownBy([&] { named.Resolve<SoundManager>("Loud"); });
    EXPECT_NE(byId.find("needed by SoundManager (id \"Loud\")"), std::string::npos) << byId;
    // The manager is bound only under an id, so a request without one misses the manager itself
    // and not its dependency.
    EXPECT_NE(ThrownBy([&] { named.Resolve<SoundManager>(); }).find("no binding for SoundManager"), std::string::npos);
    // A failed make leaves nothing half-made behind: once the binding exists, the next request succeeds.
    c.Bind<ISoundService>().To<SoundService>().FromNew<>();
    EXPECT_EQ(c.Resolve<SoundManager>()->sound->Name(), "sound");
}

// A composition test makes every binding to find what a player would meet later: a lazy service
// whose dependency nobody bound.
TEST(Container, ResolveEveryBindingFindsTheLazyServiceWhoseDependencyIsMissing) {
    // Counter can be made, so the error has to come from going on to the manager and failing at
    // its sound service.
    Container c;
    c.Bind<Counter>().AsSingle();
    c.Bind<SoundManager>().FromNew<SignalBus, ISoundService, ISoundService>();
    c.Initialize();  // nothing asks for the manager, so nothing fails yet
    const std::string message = ThrownBy([&] { c.ResolveEveryBinding(); });
    EXPECT_NE(message.find("no binding for ISoundService, needed by SoundManager"), std::string::npos) << message;
}

// Each of the two constructors names the other type, so one must be declared ahead.
struct CycleB;
struct CycleA {
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    explicit CycleB(CycleA&) {}
};

// Making CycleA asks for CycleB, which asks for CycleA while that is still being made. The
// repeated type ends the chain in the message, where following it would recurse without end.
TEST(Container, CircularDependencyFailsWithTheChain) {
    Container c;
    c.Bind<CycleA>().FromNew<CycleB>();
    c.Bind<CycleB>().FromNew<CycleA>();
    const std::string message = ThrownBy([&] { c.Resolve<CycleA>(); });
    EXPECT_NE(message.find("circular dependency: CycleA -> CycleB -> CycleA"), std::string::npos) << message;
    // The chain is clean afterwards: an unrelated miss names no stale chain.
    EXPECT_EQ(ThrownBy([&] { c.Resolve<Counter>(); }).find("needed by"), std::string::npos);
}

TEST(Container, SelfForwardIsACycleNotAHang) {
    Container c;
    // To names the bound type itself and no source is given, so the binding forwards to itself.
    c.Bind<SoundService>().To<SoundService>();
    EXPECT_NE(ThrownBy([&] { c.Resolve<SoundService>(); }).find("circular"), std::string::npos);
}

TEST(Container, BrokenBindingsFailAtInitialize) {
    struct Case {
        const char* name;
        std::function<void(Container&)> bind;
        const char* expected;
    };
    const Case cases[] = {
        {"no source", [](Container& c) { c.Bind<ISoundService>(); }, "says nothing about how to make it"},
        {"transient NonLazy", [](Container& c) { c.Bind<Counter>().AsTransient().NonLazy(); }, "transient and NonLazy"},
        {"transient instance",
         [](Container& c) { c.Bind<Counter>().FromInstance(std::make_shared<Counter>()).AsTransient(); },
         "transient to one instance"},
    };
    for (const Case& test : cases) {
        Container c;
        // Binding runs outside ThrownBy and must not throw: a binding is put together over several
        // calls, so a missing source or a contradiction is judged only at Initialize.
        test.bind(c);
        EXPECT_NE(ThrownBy([&] { c.Initialize(); }).find(test.expected), std::string::npos) << test.name;
    }
}

TEST(Container, BindingAfterInitializeIsAnError) {
    Container c;
    c.Initialize();
    EXPECT_THROW(c.Bind<Counter>(), std::logic_error);
    EXPECT_THROW(c.DeclareSignal<int>(), std::logic_error);
}

TEST(Container, ResolvingFromADisposedContainerIsAnError) {
    Container c;
    c.Bind<Counter>().AsSingle();
    c.Initialize();
    // The Counter was bound but never made, so the refusal comes from the container's state and
    // not from a lost object.
    c.Dispose();
    EXPECT_THROW(c.Resolve<Counter>(), std::logic_error);
}

struct Timer {
    int ticks = 0;
};

// Construct stands in for a constructor when the object already exists. It keeps the addresses of
// what it gets by reference, so those objects must outlive the call.
struct Scoreboard {
    void Construct(SignalBus& bus, std::shared_ptr<ISoundService> sound, const Timer& timer) {
        this->bus = &bus;
        this->sound = std::move(sound);
        this->timer = &timer;
    }
    SignalBus* bus = nullptr;
    std::shared_ptr<ISoundService> sound;
    const Timer* timer = nullptr;
};

TEST(Container, InjectCallsConstructWithResolvedParameters) {
    Container c;
    c.Bind<ISoundService>().To<SoundService>().FromNew<>();
    c.Bind<Timer>().AsTransient();
    c.Initialize();
    Scoreboard board;
    // The board is a local that the container did not make. No types are listed here, so they are
    // taken from the signature of Construct.
    c.Inject(board);
    EXPECT_EQ(board.bus, &c.Bus());
    EXPECT_EQ(board.sound, c.Resolve<ISoundService>());
    ASSERT_NE(board.timer, nullptr);
    // The transient Timer was handed by reference; the container keeps it alive
    // (the sanitizer reports the read below if it died with the call).
    EXPECT_EQ(board.timer->ticks, 0);
}

struct KeepsATransient {
    explicit KeepsATransient(Timer& timer) : timer(timer) {}
    Timer& timer;
};

TEST(Container, AnObjectKeepsTheTransientItReceivedByReference) {
    Container c;
    c.Bind<Timer>().AsTransient();
    // Scope and source may be named in either order; other tests give the source first.
    c.Bind<KeepsATransient>().AsTransient().FromNew<Timer>();
    auto first = c.Resolve<KeepsATransient>();
    auto second = c.Resolve<KeepsATransient>();
    first->timer.ticks = 5;  // would be a use after free if the Timer died with the request
    // Each request made its own Timer, so the 5 written through the first object does not show in
    // the second.
    EXPECT_NE(&first->timer, &second->timer);
    EXPECT_EQ(second->timer.ticks, 0);
}

struct MainInstaller : engine::di::Installer {
    void InstallBindings(Container& c) override {
        c.DeclareSignal<int>();
        c.Bind<ISoundService>().To<SoundService>().FromNew<>().AsSingle();
        // Single and NonLazy go together, whereas a transient binding marked NonLazy is refused at
        // Initialize.
        c.Bind<SoundManager>().FromNew<SignalBus, ISoundService, ISoundService>().AsSingle().NonLazy();
    }
};

TEST(Container, InstallRunsTheInstallersBindings) {
    Container c;
    // Installing has to come before Initialize, since Bind and DeclareSignal throw afterwards.
    c.Install<MainInstaller>();
    c.Initialize();
    EXPECT_TRUE(c.Bus().IsDeclared<int>());
    EXPECT_EQ(c.Resolve<SoundManager>()->sound, c.Resolve<ISoundService>());
}

}  // namespace
