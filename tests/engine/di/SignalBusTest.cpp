/*
 * Checks a typed signal bus: signals are declared, subscribed to and fired, and each subscription
 * lasts as long as its handle. Fire calls the subscribers directly, so much of the testing
 * concerns callbacks that subscribe, unsubscribe, fire again or throw while a fire is still
 * running. Buses also form a tree in which a child uses the signals of its parent, and its
 * subscriptions end when the child goes. The last tests put buses inside containers, where scopes
 * and services follow the same rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"

namespace {

using engine::di::SignalBus;
using engine::di::Subscription;

// The default score lets the tests fire this signal without giving a value.
struct MatchHappened {
    int Score = 0;
};
struct PieceSpawned {};

// Collects warnings while alive.
struct Warnings {
    Warnings() {
        engine::Log::SetStderr(false);
        // The sink holds a pointer to this object, so it must not be copied or moved while
        // installed, and the destructor has to remove the sink before lines is gone.
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            // Only warnings are kept; messages of other levels are dropped, so the line count is
            // exactly the number of warnings.
            if (level == engine::LogLevel::Warning) lines.emplace_back(m);
        });
    }
    ~Warnings() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
    }
    std::vector<std::string> lines;
};

TEST(SignalBus, FiresSynchronouslyInSubscriptionOrder) {
    SignalBus bus;
    bus.DeclareSignal<MatchHappened>();
    std::vector<std::string> calls;
    // A subscriber may take the signal or, like b below, nothing at all. The handle has to be
    // stored: a discarded one would end the subscription at once.
    auto a =
        bus.Subscribe<MatchHappened>([&](const MatchHappened& m) { calls.push_back("a" + std::to_string(m.Score)); });
    auto b = bus.Subscribe<MatchHappened>([&] { calls.push_back("b"); });
    bus.Fire(MatchHappened{8});
    EXPECT_EQ(calls, (std::vector<std::string>{"a8", "b"}));
}

TEST(SignalBus, UndeclaredSignalsFailLoudlyExceptThroughTryFire) {
    SignalBus bus;
    EXPECT_THROW(bus.Fire<MatchHappened>(), std::logic_error);
    EXPECT_THROW((void)bus.Subscribe<MatchHappened>([] {}), std::logic_error);
    // TryFire reports an undeclared signal by returning false where Fire throws; once the signal
    // is declared it delivers like Fire and returns true.
    EXPECT_FALSE(bus.TryFire<MatchHappened>());
    bus.DeclareSignal<MatchHappened>();
    // Declaring the same signal twice on one bus is an error, unlike redeclaring a parent's signal
    // in a child.
    EXPECT_THROW(bus.DeclareSignal<MatchHappened>(), std::logic_error);
    int calls = 0;
    auto sub = bus.Subscribe<MatchHappened>([&] { ++calls; });
    EXPECT_TRUE(bus.TryFire<MatchHappened>());
    EXPECT_EQ(calls, 1);
}

TEST(SignalBus, NoSubscriberWarnsUnlessDeclaredOptional) {
    Warnings warnings;
    SignalBus bus;
    bus.DeclareSignal<MatchHappened>().OptionalSubscriber();
    bus.DeclareSignal<PieceSpawned>();
    // The optional signal goes first, so an empty list here shows that the single line found later
    // comes from PieceSpawned.
    bus.Fire<MatchHappened>();
    EXPECT_TRUE(warnings.lines.empty());
    bus.Fire<PieceSpawned>();
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("PieceSpawned fired with no subscriber"), std::string::npos);
}

TEST(SignalBus, TheHandleEndsTheSubscription) {
    SignalBus bus;
    bus.DeclareSignal<PieceSpawned>().OptionalSubscriber();
    int calls = 0;
    {
        auto sub = bus.Subscribe<PieceSpawned>([&] { ++calls; });
        bus.Fire<PieceSpawned>();
    }
    bus.Fire<PieceSpawned>();
    EXPECT_EQ(calls, 1);

    // Moving a handle moves the duty to end the subscription. The inner handle dies at the brace,
    // yet the next fire still counts, taking calls from 1 to 2.
    Subscription moved;
    {
        auto sub = bus.Subscribe<PieceSpawned>([&] { ++calls; });
        moved = std::move(sub);  // the moved-from handle ends nothing
    }
    bus.Fire<PieceSpawned>();
    EXPECT_EQ(calls, 2);
    moved.End();
    EXPECT_FALSE(moved.IsActive());
    bus.Fire<PieceSpawned>();
    EXPECT_EQ(calls, 2);
}

TEST(SignalBus, UnsubscribeIsLoudForAnEndedHandleTryUnsubscribeIsQuiet) {
    SignalBus bus;
    SignalBus other;
    bus.DeclareSignal<PieceSpawned>();
    other.DeclareSignal<PieceSpawned>();
    auto sub = bus.Subscribe<PieceSpawned>([] {});
    // A handle belongs to the bus that issued it. The other bus declares the same signal but must
    // still refuse, and the refusal leaves the subscription active.
    EXPECT_FALSE(other.TryUnsubscribe(sub));
    EXPECT_THROW(other.Unsubscribe(sub), std::logic_error);
    EXPECT_TRUE(sub.IsActive());
    bus.Unsubscribe(sub);
    EXPECT_FALSE(sub.IsActive());
    EXPECT_THROW(bus.Unsubscribe(sub), std::logic_error);
    EXPECT_FALSE(bus.TryUnsubscribe(sub));
}

TEST(SignalBus, AHandleMayOutliveItsBus) {
    // Declared before the bus, so the bus is destroyed first and the handle has to notice that by
    // itself.
    Subscription sub;
    {
        SignalBus bus;
        bus.DeclareSignal<PieceSpawned>();
        sub = bus.Subscribe<PieceSpawned>([] {});
    }
    EXPECT_FALSE(sub.IsActive());
    sub.End();  // nothing to reach, nothing to break
}

TEST(SignalBus, SubscribingDuringAFireWaitsForTheNextFire) {
    SignalBus bus;
    bus.DeclareSignal<PieceSpawned>();
    std::vector<std::string> calls;
    // Has to exist before the first callback is written, because that callback assigns to it.
    Subscription late;
    auto first = bus.Subscribe<PieceSpawned>([&] {
        calls.push_back("first");
        // The check keeps it to one extra subscription; without it each fire would subscribe again
        // and replace the previous handle.
        if (!late.IsActive()) late = bus.Subscribe<PieceSpawned>([&] { calls.push_back("late"); });
    });
    bus.Fire<PieceSpawned>();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    bus.Fire<PieceSpawned>();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(SignalBus, UnsubscribingDuringAFireSkipsTheRemovedOneAtOnce) {
    SignalBus bus;
    bus.DeclareSignal<PieceSpawned>();
    std::vector<std::string> calls;
    // Both handles are declared up front so the callbacks can capture them by reference and end
    // them before or while their own subscriber runs.
    Subscription second;
    Subscription third;
    auto first = bus.Subscribe<PieceSpawned>([&] {
        calls.push_back("first");
        third.End();  // later in this fire: not called
    });
    second = bus.Subscribe<PieceSpawned>([&] {
        calls.push_back("second");
        second.End();  // itself, while it runs
    });
    third = bus.Subscribe<PieceSpawned>([&] { calls.push_back("third"); });
    auto fourth = bus.Subscribe<PieceSpawned>([&] { calls.push_back("fourth"); });
    // First ends third before its turn, and second ends itself after logging. Fourth is still
    // reached, so removals in the middle of a fire must not shift the remaining subscribers.
    bus.Fire<PieceSpawned>();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "fourth"}));
    calls.clear();
    bus.Fire<PieceSpawned>();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "fourth"}));
}

TEST(SignalBus, ANestedFireRunsFullyBeforeTheOuterContinues) {
    SignalBus bus;
    bus.DeclareSignal<MatchHappened>();
    std::vector<int> calls;
    auto a = bus.Subscribe<MatchHappened>([&](const MatchHappened& m) {
        calls.push_back(m.Score);
        // The condition stops the recursion after one level. Firing 1 logs 1, the nested fire of 2
        // logs 2 and 12, and only then does the outer fire reach b and log 11.
        if (m.Score == 1) bus.Fire(MatchHappened{2});
    });
    auto b = bus.Subscribe<MatchHappened>([&](const MatchHappened& m) { calls.push_back(10 + m.Score); });
    bus.Fire(MatchHappened{1});
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 12, 11}));
}

TEST(SignalBus, ASubscriberExceptionReachesTheFirerAndLeavesTheBusUsable) {
    SignalBus bus;
    bus.DeclareSignal<PieceSpawned>();
    int calls = 0;
    bool fail = true;
    auto a = bus.Subscribe<PieceSpawned>([&] {
        if (fail) throw std::runtime_error("boom");
    });
    auto b = bus.Subscribe<PieceSpawned>([&] { ++calls; });
    // The exception cuts the fire short, so b, which comes after a, is never called and calls
    // stays 0.
    EXPECT_THROW(bus.Fire<PieceSpawned>(), std::runtime_error);
    EXPECT_EQ(calls, 0);
    b.End();  // the fire is over, so this removes it for good
    auto c = bus.Subscribe<PieceSpawned>([&] { calls += 10; });
    fail = false;
    bus.Fire<PieceSpawned>();
    // Exactly 10 means that b is really gone, since it would have added 1, and that c was
    // admitted. A bus that still believed itself in the middle of a fire could fail either way.
    EXPECT_EQ(calls, 10);
}

TEST(SignalBus, AChildSeesTheParentsSignalsAndFiresReachEverySubscriber) {
    SignalBus parent;
    parent.DeclareSignal<MatchHappened>();
    std::vector<std::string> calls;
    auto inParent = parent.Subscribe<MatchHappened>([&] { calls.push_back("parent"); });
    {
        SignalBus child(&parent);
        child.DeclareSignal<PieceSpawned>();
        EXPECT_TRUE(child.IsDeclared<MatchHappened>());
        EXPECT_FALSE(parent.IsDeclared<PieceSpawned>());
        EXPECT_THROW(parent.Fire<PieceSpawned>(), std::logic_error);  // the child's own signal stays in the child

        // The child doesn't declare MatchHappened, so this subscription lands on the parent's
        // signal, behind the one made there earlier. That is why "parent" comes before "child"
        // whichever bus fires.
        auto inChild = child.Subscribe<MatchHappened>([&] { calls.push_back("child"); });
        child.Fire<MatchHappened>();
        parent.Fire<MatchHappened>();
        EXPECT_EQ(calls, (std::vector<std::string>{"parent", "child", "parent", "child"}));
        calls.clear();
    }
    parent.Fire<MatchHappened>();  // the child's subscription ended with the child
    EXPECT_EQ(calls, (std::vector<std::string>{"parent"}));
}

TEST(SignalBus, AChildSubscriptionEndsWithTheChildEvenWhileItsHandleLives) {
    SignalBus parent;
    parent.DeclareSignal<MatchHappened>().OptionalSubscriber();
    int calls = 0;
    // Outlives the child on purpose of the test: the subscription must end with the bus it was
    // made through, even though the handle still exists and the signal lives on in the parent.
    Subscription handle;
    {
        SignalBus child(&parent);
        handle = child.Subscribe<MatchHappened>([&] { ++calls; });
    }
    EXPECT_FALSE(handle.IsActive());
    parent.TryFire<MatchHappened>();
    EXPECT_EQ(calls, 0);
}

TEST(SignalBus, AChildDeclarationShadowsTheParentsInsideTheChild) {
    SignalBus parent;
    parent.DeclareSignal<MatchHappened>().OptionalSubscriber();
    SignalBus child(&parent);
    // Allowed although the parent has the same signal. From here on the child's bus uses its own
    // declaration, so each fire reaches one side only and both counters end at 1.
    child.DeclareSignal<MatchHappened>().OptionalSubscriber();
    int parentCalls = 0;
    int childCalls = 0;
    auto p = parent.Subscribe<MatchHappened>([&] { ++parentCalls; });
    auto c = child.Subscribe<MatchHappened>([&] { ++childCalls; });
    child.Fire<MatchHappened>();
    parent.Fire<MatchHappened>();
    EXPECT_EQ(parentCalls, 1);
    EXPECT_EQ(childCalls, 1);
}

struct ChildOnly {};

TEST(SignalBus, SubscriptionCountFollowsHandlesAndChildBuses) {
    SignalBus parent;
    parent.DeclareSignal<MatchHappened>().OptionalSubscriber();
    parent.DeclareSignal<PieceSpawned>().OptionalSubscriber();
    EXPECT_EQ(parent.SubscriptionCount(), 0u);
    auto match = parent.Subscribe<MatchHappened>([] {});
    auto spawned = parent.Subscribe<PieceSpawned>([] {});
    // A call without a template argument sums over all signals; with one it counts that signal
    // alone, and a signal unknown to the bus counts as 0.
    EXPECT_EQ(parent.SubscriptionCount(), 2u);
    EXPECT_EQ(parent.SubscriptionCount<MatchHappened>(), 1u);
    EXPECT_EQ(parent.SubscriptionCount<ChildOnly>(), 0u) << "not seen from here";
    {
        SignalBus child(&parent);
        child.DeclareSignal<ChildOnly>().OptionalSubscriber();
        child.DeclareSignal<PieceSpawned>().OptionalSubscriber();  // shadows the parent's
        auto onParents = child.Subscribe<MatchHappened>([] {});
        auto onOwn = child.Subscribe<ChildOnly>([] {});
        auto onShadow = child.Subscribe<PieceSpawned>([] {});
        // Churn through the parent's signal: ended handles must not count.
        for (int i = 0; i < 40; ++i) {
            auto brief = child.Subscribe<MatchHappened>([] {});
        }
        // The parent counts what sits on its own signals: match, spawned and the child's
        // onParents, which makes 3.
        EXPECT_EQ(parent.SubscriptionCount(), 3u) << "the child's on the parent's signal counts here too";
        EXPECT_EQ(parent.SubscriptionCount<MatchHappened>(), 2u);
        EXPECT_EQ(parent.SubscriptionCount<PieceSpawned>(), 1u) << "the shadowed one stays in the child";
        // The child counts what was subscribed through it, wherever the signal lives: onParents,
        // onOwn and onShadow. The parent's own match is left out, so MatchHappened gives 1 here
        // but 2 on the parent.
        EXPECT_EQ(child.SubscriptionCount(), 3u);
        EXPECT_EQ(child.SubscriptionCount<MatchHappened>(), 1u);
        onOwn.End();
        EXPECT_EQ(child.SubscriptionCount(), 2u);
    }
    EXPECT_EQ(parent.SubscriptionCount(), 2u) << "the child's subscriptions ended with it";
    match.End();
    EXPECT_EQ(parent.SubscriptionCount(), 1u);
    EXPECT_EQ(parent.SubscriptionCount<MatchHappened>(), 0u);
}

TEST(SignalBus, SubscriptionCountLeavesOutHandlesEndedDuringAFire) {
    SignalBus bus;
    bus.DeclareSignal<PieceSpawned>();
    std::vector<std::size_t> seen;
    Subscription second;
    Subscription third;
    Subscription added;
    auto first = bus.Subscribe<PieceSpawned>([&] {
        second.End();
        // First and third are left, so 2 is expected even though the fire is still in progress.
        seen.push_back(bus.SubscriptionCount<PieceSpawned>());
        // Counted at once, bringing the number to 3, although a subscriber added during a fire
        // isn't called before the next one.
        added = bus.Subscribe<PieceSpawned>([] {});
        seen.push_back(bus.SubscriptionCount());
    });
    second = bus.Subscribe<PieceSpawned>([] {});
    // Ends itself later in the same fire, after both numbers were taken, which brings the final
    // count down to 2.
    third = bus.Subscribe<PieceSpawned>([&] { third.End(); });
    bus.Fire<PieceSpawned>();
    EXPECT_EQ(seen, (std::vector<std::size_t>{2u, 3u})) << "ended ones still wait in the list";
    EXPECT_EQ(bus.SubscriptionCount(), 2u) << "first and added";
}

TEST(SignalBus, AContainersBusHangsUnderItsParentsBus) {
    engine::di::Container main;
    main.DeclareSignal<MatchHappened>();
    main.Initialize();
    engine::di::Container game(main);
    EXPECT_EQ(game.Bus().Parent(), &main.Bus());
    int calls = 0;
    // The game container has not been initialized at this point; its bus is already linked to the
    // parent's and takes subscriptions.
    auto sub = game.Resolve<SignalBus>()->Subscribe<MatchHappened>([&] { ++calls; });
    main.Bus().Fire<MatchHappened>();
    EXPECT_EQ(calls, 1);
}

// A game-scene service that listens to a main-scope signal through a handle member.
struct ScoreManager : engine::di::IInitializable {
    explicit ScoreManager(SignalBus& bus) : bus(bus) {}
    void Initialize() override {
        // The callback captures this, so it must not outlive the service. Keeping the handle as a
        // member ensures that, because destroying the service ends the subscription.
        onMerge = bus.Subscribe<MatchHappened>([this](const MatchHappened& m) { total += m.Score; });
    }
    SignalBus& bus;
    Subscription onMerge;
    int total = 0;
};

TEST(SignalBus, AChildScopesServicesStopListeningWhenTheScopeGoes) {
    engine::di::Container main;
    main.DeclareSignal<MatchHappened>().OptionalSubscriber();
    main.Initialize();
    // Weak, so that watching the service doesn't keep it alive.
    std::weak_ptr<ScoreManager> watched;
    {
        engine::di::Container game(main);
        // The service receives the game scope's bus, while the signal is declared on the main one;
        // the subscription reaches it through the parent link.
        game.Bind<ScoreManager>().FromNew<SignalBus>().AsSingle();
        game.Initialize();
        // Declared after the container, so this reference is dropped first and the container is
        // left to release the service.
        auto manager = game.Resolve<ScoreManager>();
        watched = manager;
        main.Bus().Fire(MatchHappened{4});
        EXPECT_EQ(manager->total, 4);
    }
    EXPECT_TRUE(watched.expired());
    main.Bus().Fire(MatchHappened{4});  // would call into a freed service if the subscription lived on
}

}  // namespace
