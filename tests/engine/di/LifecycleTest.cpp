/*
 * Checks when a container makes, initializes, ticks, disposes and releases its services, alone and
 * in parent and child scopes. The services append each event to one shared journal, which the
 * fixture empties before each test and the tests compare as an exact sequence. The usual path is
 * bind, Initialize, Tick and LateTick, then Dispose, either called directly or run by the
 * destructor. Calls outside that order are expected to throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"

namespace {

using engine::di::Container;

// Shared by all services because the container constructs them and the tests have no other hook
// into their constructors and destructors.
std::vector<std::string> journal;

// A service with every lifecycle role that writes what happens to it into the journal.
template <int N>
struct Service : engine::di::IInitializable, engine::di::ITickable, engine::di::ILateTickable, engine::di::IDisposable {
    // N makes each instantiation a separate type, so one container can bind several services and
    // the journal can tell them apart.
    Service() { journal.push_back(Name() + " made"); }
    ~Service() override { journal.push_back(Name() + " released"); }
    // Static, so it depends on no object state and is usable from the constructor and the
    // destructor as well.
    static std::string Name() { return "S" + std::to_string(N); }
    void Initialize() override { journal.push_back(Name() + " init"); }
    void Tick() override { journal.push_back(Name() + " tick"); }
    void LateTick() override { journal.push_back(Name() + " late"); }
    void Dispose() override { journal.push_back(Name() + " dispose"); }
};

// S2 depends on S3, which is bound after it: made first, initialized in binding order.
struct NeedsLater : engine::di::IInitializable {
    // The reference isn't kept; asking for it is enough to force Service<3> to exist first. With
    // only the initialize role, this type never shows up in tick or dispose entries.
    explicit NeedsLater(Service<3>&) { journal.push_back("needs made"); }
    void Initialize() override { journal.push_back("needs init"); }
};

struct Plain {
    Plain() { journal.push_back("plain made"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
};

TEST_F(LifecycleTest, InitializeInBindingOrderTickEachFrameDisposeInReverse) {
    {
        Container c;
        c.Bind<Service<1>>().AsSingle();
        // Bound before its dependency. While making NeedsLater the container has to make S3 first,
        // hence "S3 made" before "needs made", yet "needs init" still precedes "S3 init". An
        // Initialize method therefore can't count on its dependencies being initialized already.
        c.Bind<NeedsLater>().FromNew<Service<3>>().AsSingle();
        c.Bind<Service<3>>().AsSingle();
        c.Bind<Plain>().AsSingle();    // no lifecycle: made on first request only
        EXPECT_TRUE(journal.empty());  // binding makes nothing
        // All services are made before the first one is initialized, so the "made" entries and the
        // "init" entries form two separate groups.
        c.Initialize();
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"S1 made", "S3 made", "needs made", "S1 init", "needs init", "S3 init"}));
        journal.clear();
        c.Tick();
        c.LateTick();
        EXPECT_EQ(journal, (std::vector<std::string>{"S1 tick", "S3 tick", "S1 late", "S3 late"}));
        journal.clear();
        c.Dispose();
        // Two passes: every service is disposed before any is released, so a Dispose may still
        // touch other services of the same container.
        EXPECT_EQ(journal, (std::vector<std::string>{"S3 dispose", "S1 dispose", "S3 released", "S1 released"}));
        journal.clear();
    }
    EXPECT_TRUE(journal.empty());  // the destructor does not dispose twice
}

// The container tells what it bound and what it initialised, in its own order; ResolveEveryBinding then makes
// only what was still lazy.
TEST_F(LifecycleTest, DiagnosticsReadTheBindingsAndTheInitializeOrderTheContainerRan) {
    using engine::di::TypeName;
    Container c;
    c.Bind<Service<1>>().AsSingle();
    c.Bind<NeedsLater>().FromNew<Service<3>>().AsSingle();
    c.Bind<Service<3>>().AsSingle();
    c.Bind<Plain>().AsSingle();
    // A forward only adds another name for S1. It gets its own entry in Bindings but adds none to
    // InitializeOrder.
    c.Bind<engine::di::ITickable>().To<Service<1>>();
    c.Initialize();
    // Lists the order of initialization, not of construction: NeedsLater stands before Service<3>
    // although Service<3> was made first.
    EXPECT_EQ(c.InitializeOrder(),
              (std::vector<std::string>{TypeName<Service<1>>(), TypeName<NeedsLater>(), TypeName<Service<3>>()}));

    std::vector<std::string> bound;
    for (const auto& binding : c.Bindings()) {
        bound.push_back(binding.concreteName + (binding.forward ? " (forward)" : ""));
    }
    // The container's own two bindings come first: itself and its bus.
    EXPECT_EQ(bound, (std::vector<std::string>{TypeName<Container>(), TypeName<engine::di::SignalBus>(),
                                               TypeName<Service<1>>(), TypeName<NeedsLater>(), TypeName<Service<3>>(),
                                               TypeName<Plain>(), TypeName<Service<1>>() + " (forward)"}));
    journal.clear();
    // The three services exist since Initialize and the forward leads to one of them, so Plain is
    // the only new object.
    c.ResolveEveryBinding();
    EXPECT_EQ(journal, (std::vector<std::string>{"plain made"}));
}

TEST_F(LifecycleTest, NonLazyIsMadeAtInitializeNotAtBinding) {
    Container c;
    // Without NonLazy a type that has no lifecycle role would wait for its first request.
    c.Bind<Plain>().AsSingle().NonLazy();
    EXPECT_TRUE(journal.empty());
    c.Initialize();
    EXPECT_EQ(journal, (std::vector<std::string>{"plain made"}));
}

TEST_F(LifecycleTest, ForwardAndInterfaceBindingsDriveTheServiceOnce) {
    struct IThing {
        virtual ~IThing() = default;
    };
    struct Thing : IThing, Service<7> {};
    Container c;
    // Thing can be reached as itself, as IThing and through the "alias" id, but all three lead to
    // one object, so each lifecycle entry may appear only once.
    c.BindInterfacesAndSelfTo<Thing, IThing>().AsSingle();
    c.Bind<IThing>().To<Thing>().WithId("alias");
    c.Initialize();
    c.Tick();
    c.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"S7 made", "S7 init", "S7 tick", "S7 dispose", "S7 released"}));
}

TEST_F(LifecycleTest, InstancesAndTransientsAreNotDriven) {
    // Declared before the container so that it outlives it; the container merely refers to it and
    // neither initializes, ticks nor disposes it.
    Service<1> owned;
    Container c;
    c.Bind<Service<1>>().FromInstance(owned);
    c.Bind<Service<2>>().AsTransient();
    c.Initialize();
    // The only place S2 is made, since Initialize skips transients. The local pointer also keeps
    // it alive past the check, which is why no "S2 released" is expected.
    auto transient = c.Resolve<Service<2>>();
    c.Tick();
    c.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"S1 made", "S2 made"}));
}

TEST_F(LifecycleTest, ParentInitializesFirstAndChildDisposesFirst) {
    Container parent;
    parent.Bind<Service<1>>().AsSingle();
    Container child(parent);
    child.Bind<Service<2>>().AsSingle();
    // The refusal leaves the child usable: the same call succeeds once the parent has been
    // initialized.
    EXPECT_THROW(child.Initialize(), std::logic_error);  // before its parent
    parent.Initialize();
    child.Initialize();
    parent.Tick();  // the owner ticks each scope; a parent does not tick its children
    journal.clear();
    // Takes the child down completely, release included, before the parent's own services are
    // touched, because child services may depend on them.
    parent.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"S2 dispose", "S2 released", "S1 dispose", "S1 released"}));
    EXPECT_TRUE(child.IsDisposed());
}

TEST_F(LifecycleTest, AChildScopeReloadsWhileTheParentLives) {
    Container parent;
    parent.Bind<Service<1>>().AsSingle();
    parent.Initialize();
    // Each pass destroys its child at the closing brace, which disposes and releases S2. S1
    // belongs to the parent, so it appears once in the journal while S2 goes through its whole
    // life twice.
    for (int load = 0; load < 2; ++load) {
        Container child(parent);
        child.Bind<Service<2>>().AsSingle();
        child.Initialize();
        EXPECT_EQ(child.Resolve<Service<1>>(), parent.Resolve<Service<1>>());
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"S1 made", "S1 init", "S2 made", "S2 init", "S2 dispose",
                                                 "S2 released", "S2 made", "S2 init", "S2 dispose", "S2 released"}));
}

struct FailsToDispose : engine::di::IDisposable {
    void Dispose() override { throw std::runtime_error("stuck"); }
};

TEST_F(LifecycleTest, AFailingDisposeIsLoggedAndTheOthersStillDispose) {
    std::vector<std::string> errors;
    engine::Log::SetStderr(false);
    // The sink writes into a local vector, so it has to be removed before the test returns.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
    {
        Container c;
        c.Bind<Service<1>>().AsSingle();
        // Bound last and therefore disposed first. Its exception comes before S1's turn, so "S1
        // dispose" in the journal proves that disposal went on after the failure.
        c.Bind<FailsToDispose>().AsSingle();
        c.Initialize();
        journal.clear();
    }
    engine::Log::SetSink(nullptr);
    engine::Log::SetStderr(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"S1 dispose", "S1 released"}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("stuck"), std::string::npos);
}

// Covers the three wrong moments: ticking before Initialize, initializing twice, and ticking after
// Dispose.
TEST_F(LifecycleTest, TickOutsideTheRunningStateIsAnError) {
    Container c;
    EXPECT_THROW(c.Tick(), std::logic_error);
    c.Initialize();
    EXPECT_THROW(c.Initialize(), std::logic_error);
    c.Dispose();
    EXPECT_THROW(c.LateTick(), std::logic_error);
}

}  // namespace
